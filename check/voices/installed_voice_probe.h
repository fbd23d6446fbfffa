#pragma once

#include "check/voice_probe.h"
#include "speech/speaker_catalog.h"

namespace lumble {

// Opens recordings with the game's own decoder, without playing them, and asks
// the voices installed on this machine which languages they speak.
class InstalledVoiceProbe : public VoiceProbe {
public:
    RecordingFacts probe(const std::filesystem::path& recording) override;
    SpeechLanguage speechLanguage(const std::string& tag) override;

private:
    SpeakerCatalog catalog_;
};

} // namespace lumble
