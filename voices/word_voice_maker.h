#pragma once

#include "platform/speech_synthesizer.h"
#include "platform/voice_maker.h"

#include <filesystem>
#include <set>

namespace lumble {

// Each word's voice: the adult's recording decoded, or the computer voice's
// speech, then levelled to the bell's loudness.
class WordVoiceMaker final : public VoiceMaker {
public:
    // `speech` makes the computer voice (null: speech is silent); `report` is
    // told once for each recording that cannot be played, with the file and why.
    WordVoiceMaker(SpeechSynthesizer* speech, VoiceProblemReport report);

    void prepare() override;
    std::optional<Pcm> make(const Voice& voice) override;

private:
    std::optional<Pcm> decoded(const Recording& recording);

    SpeechSynthesizer* speech_;
    VoiceProblemReport report_;
    std::set<std::filesystem::path> reported_;
};

} // namespace lumble
