/*
 * Turns a Speech into sound. Each language tag is routed once: to flite for English, to espeak-ng
 * where it has a voice, or else to flite with a one-time notice. The word is said, then the phrase
 * after a half-second pause.
 */
#include "platform/speech/computer_voice.h"

#include "platform/speech/language_tag.h"
#include "platform/speech/pace.h"
#include "platform/speech/spoken_pause.h"

extern "C" cst_voice_struct* register_cmu_us_rms(const char* voxdir);

namespace lumble {

namespace {

// flite's voice is American.
constexpr const char* englishName = "English (America)";
// Between the word and the phrase it stands in.
constexpr double pauseSeconds = 0.5;

} // namespace

ComputerVoice::ComputerVoice(Notice onMissingVoice, const Environment& environment)
    : onMissingVoice_(std::move(onMissingVoice)), desktop_(desktopLanguage(environment)),
      english_(register_cmu_us_rms(nullptr), fliteDurationStretch)
{
    // Warm-up words whose sound is discarded; espeak's runs only when it has a voice for the
    // desktop's language.
    english_.say("a");
    if (const auto voice = espeak_.voiceFor(desktop_))
        espeak_.say("a", voice->identifier, espeakWordsPerMinute);
}

ComputerVoice::Route ComputerVoice::routeFor(const std::string& tag) const
{
    // An empty tag falls back to the desktop's language, so the route and any notice name that
    // language.
    const std::string language = tag.empty() ? desktop_ : tag;
    if (primaryLanguage(language) == "en")
        return {{language, englishName, true}, {}};
    if (const auto voice = espeak_.voiceFor(language))
        return {{language, voice->name, true}, voice->identifier};
    // No espeak voice: flite speaks it, marked not installed so synthesize reports it.
    return {{language, englishName, false}, {}};
}

SpokenLanguage ComputerVoice::voiceFor(const std::string& tag) const
{
    return routeFor(tag).spoken;
}

std::optional<Pcm> ComputerVoice::say(const std::string& text, const Route& route)
{
    auto sound = route.espeakVoice.empty() ? english_.say(text)
                                           : espeak_.say(text, route.espeakVoice, espeakWordsPerMinute);
    if (!sound)
        return std::nullopt;
    *sound = withoutSilentEnds(std::move(*sound));
    if (sound->samples.empty())
        return std::nullopt;
    return sound;
}

std::optional<Pcm> ComputerVoice::synthesize(const Speech& speech)
{
    // A blank or whitespace-only word gives no sound at all.
    if (speech.word.find_first_not_of(" \t\n") == std::string::npos)
        return std::nullopt;
    // Cached by the tag as asked, so an empty tag and the desktop's own tag get separate entries.
    auto known = routes_.find(speech.language);
    if (known == routes_.end())
        known = routes_.emplace(speech.language, routeFor(speech.language)).first;
    const Route& route = known->second;
    // Keyed on comparableTag, so tags that compare alike give one notice between them.
    if (!route.spoken.installed && reported_.insert(comparableTag(route.spoken.language)).second &&
        onMissingVoice_)
        onMissingVoice_("No computer voice here speaks \"" + route.spoken.language +
                        "\"; its words are said by the English voice.");
    auto word = say(speech.word, route);
    if (!word || speech.phrase.empty())
        return word;
    const auto phrase = say(speech.phrase, route);
    // A phrase that fails or trims to nothing leaves the word said alone.
    if (!phrase)
        return word;
    return joinedWithPause(std::move(*word), *phrase, pauseSeconds);
}

} // namespace lumble
