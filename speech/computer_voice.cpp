/*
 * Turns a word and an optional phrase into computer speech. flite says English, espeak-ng says any
 * language the catalogue finds a speaker for, and a language with no speaker falls back to flite
 * with a one-time notice. Each saying is trimmed of its silent ends, and the phrase follows the
 * word after a half-second pause.
 */
#include "speech/computer_voice.h"

#include "speech/language_tag.h"
#include "speech/pace.h"
#include "speech/spoken_pause.h"

extern "C" cst_voice_struct* register_cmu_us_rms(const char* voxdir);

namespace lumble {

namespace {

// Between the word and the phrase it stands in.
constexpr double pauseSeconds = 0.5;

} // namespace

ComputerVoice::ComputerVoice(Notice onMissingVoice, const Environment& environment)
    : onMissingVoice_(std::move(onMissingVoice)), catalog_(environment),
      english_(register_cmu_us_rms, fliteDurationStretch)
{
}

void ComputerVoice::prepare()
{
    // espeak-ng is warmed up only when the desktop's language has a speaker of its own, because
    // English leaves the identifier empty.
    english_.say("a");
    if (const SpokenLanguage desktop = catalog_.speakerFor(""); !desktop.espeakSpeaker.empty())
        espeak_.say("a", desktop.espeakSpeaker, espeakWordsPerMinute);
}

std::optional<Pcm> ComputerVoice::say(const std::string& text, const SpokenLanguage& spoken)
{
    auto sound = spoken.espeakSpeaker.empty() ? english_.say(text)
                                              : espeak_.say(text, spoken.espeakSpeaker, espeakWordsPerMinute);
    if (!sound)
        return std::nullopt;
    *sound = withoutSilentEnds(std::move(*sound));
    if (sound->samples.empty())
        return std::nullopt;
    return sound;
}

std::optional<Pcm> ComputerVoice::synthesize(const Speech& speech)
{
    if (speech.word.find_first_not_of(" \t\n") == std::string::npos)
        return std::nullopt;
    // Each tag as asked is looked up in the catalogue once and then kept, while the notice is
    // keyed by the comparable tag, so "pt_BR" and "pt-br" are reported only once.
    auto known = languages_.find(speech.language);
    if (known == languages_.end())
        known = languages_.emplace(speech.language, catalog_.speakerFor(speech.language)).first;
    const SpokenLanguage& spoken = known->second;
    if (!spoken.installed && reported_.insert(comparableTag(spoken.language)).second && onMissingVoice_)
        onMissingVoice_("No computer voice here speaks \"" + spoken.language +
                        "\"; its words are said by the English voice.");
    auto word = say(speech.word, spoken);
    if (!word || speech.phrase.empty())
        return word;
    // A phrase that fails or comes out silent is dropped, and the word is said alone.
    const auto phrase = say(speech.phrase, spoken);
    if (!phrase)
        return word;
    return joinedWithPause(std::move(*word), *phrase, pauseSeconds);
}

} // namespace lumble
