#include "check/voices/installed_voice_probe.h"

#include "recordings/recording_probe.h"

namespace lumble {

RecordingFacts InstalledVoiceProbe::probe(const std::filesystem::path& recording)
{
    return probeRecording(recording);
}

SpeechLanguage InstalledVoiceProbe::speechLanguage(const std::string& tag)
{
    const auto spoken = catalog_.speakerFor(tag);
    return {spoken.language, spoken.installed};
}

} // namespace lumble
