#include "speech/espeak_speakers.h"

#include "speech/language_tag.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace lumble {

namespace {

std::mutex& espeakLock()
{
    static std::mutex lock;
    return lock;
}

int onSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* sound = static_cast<Pcm*>(events->user_data);
    if (samples != nullptr && sound != nullptr)
        for (int i = 0; i < count; ++i)
            sound->samples.push_back(static_cast<float>(samples[i]) / 32768.0f);
    return 0;
}

struct Language {
    int priority; // espeak-ng's: the lower, the better the voice suits the language
    std::string tag;
};

// espeak-ng lists each voice's languages as a priority byte, then a name,
// repeated until an empty name.
std::vector<Language> languagesOf(const espeak_VOICE& voice)
{
    std::vector<Language> languages;
    for (const char* entry = voice.languages; *entry != '\0';) {
        Language language{*entry, entry + 1};
        entry += language.tag.size() + 2;
        languages.push_back(std::move(language));
    }
    return languages;
}

} // namespace

EspeakSpeakers::EspeakSpeakers()
{
    // espeak-ng keeps one synthesiser in global state (synchronous output starts
    // no thread of its own): every call into it holds one lock. In the game only
    // the voices' thread calls it; in the checker, its one thread.
    const std::lock_guard guard(espeakLock());
    static const bool ready = [] {
        espeak_ng_InitializePath(nullptr);
        if (espeak_ng_Initialize(nullptr) != ENS_OK ||
            espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
            return false;
        espeak_SetSynthCallback(onSamples);
        return true;
    }();
    ready_ = ready;
}

std::optional<EspeakSpeaker> EspeakSpeakers::speakerFor(const std::string& tag) const
{
    const std::string wanted = comparableTag(tag);
    const std::string language = primaryLanguage(tag);
    if (!ready_)
        return std::nullopt;
    const std::lock_guard guard(espeakLock());
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    if (voices == nullptr)
        return std::nullopt;
    std::optional<EspeakSpeaker> best;
    std::pair bestRank{3, 0};
    for (; *voices != nullptr; ++voices) {
        const espeak_VOICE& voice = **voices;
        // Voices of the MBROLA engine need databases Debian ships apart.
        if (std::string_view(voice.identifier).starts_with("mb/"))
            continue;
        for (const auto& [priority, spoken] : languagesOf(voice)) {
            const int match = spoken == wanted                     ? 0
                              : spoken == language                 ? 1
                              : spoken.starts_with(language + "-") ? 2
                                                                   : 3;
            if (const std::pair rank{match, priority}; rank < bestRank) {
                bestRank = rank;
                best = EspeakSpeaker{voice.identifier, voice.name};
            }
        }
    }
    return best;
}

std::optional<Pcm> EspeakSpeakers::say(const std::string& text, const std::string& identifier,
                                       int wordsPerMinute)
{
    if (!ready_)
        return std::nullopt;
    const std::lock_guard guard(espeakLock());
    if (espeak_ng_SetVoiceByName(identifier.c_str()) != ENS_OK)
        return std::nullopt;
    espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0);
    Pcm sound{espeak_ng_GetSampleRate(), {}};
    const espeak_ERROR status =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &sound);
    if (status != EE_OK || sound.samples.empty())
        return std::nullopt;
    return sound;
}

} // namespace lumble
