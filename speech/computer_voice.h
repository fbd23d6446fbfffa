#pragma once

#include "platform/speech_synthesizer.h"
#include "speech/espeak_speakers.h"
#include "speech/flite_speaker.h"
#include "speech/speaker_catalog.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace lumble {

// The computer voice: each language said by the voice the catalogue gives it,
// at a pace for young children; the word, then after a pause the phrase.
class ComputerVoice final : public SpeechSynthesizer {
public:
    // Told once per language that no installed voice speaks, in one line for the adult.
    using Notice = std::function<void(const std::string&)>;

    explicit ComputerVoice(Notice onMissingVoice = {}, const Environment& environment = processEnvironment);

    // Both engines say a first word, so that the first word a child sees is
    // spoken as quickly as the rest.
    void prepare() override;

    // From one thread at a time, as the interface is called.
    std::optional<Pcm> synthesize(const Speech& speech) override;

private:
    std::optional<Pcm> say(const std::string& text, const SpokenLanguage& spoken);

    Notice onMissingVoice_;
    SpeakerCatalog catalog_;
    FliteSpeaker english_;
    EspeakSpeakers espeak_;
    std::map<std::string, SpokenLanguage> languages_; // by the tag asked
    std::set<std::string> reported_;                  // comparable tags
};

} // namespace lumble
