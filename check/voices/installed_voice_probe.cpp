/*
 * Answers the check's questions with the game's decoder and the installed voices. A recording with
 * a reported problem is unplayable; otherwise it is playable, with zero seconds when its length is
 * unknown.
 */
#include "check/voices/installed_voice_probe.h"

#include "platform/audio/recording_probe.h"

namespace lumble {

RecordingFacts InstalledVoiceProbe::probe(const std::filesystem::path& recording)
{
    const auto found = probeRecording(recording);
    if (!found.problem.empty())
        return {RecordingFacts::Kind::unplayable, found.problem};
    return {RecordingFacts::Kind::playable, {}, found.seconds.value_or(0), found.silent, found.speechSeconds};
}

SpeechLanguage InstalledVoiceProbe::speechLanguage(const std::string& tag)
{
    const auto spoken = catalog_.voiceFor(tag);
    return {spoken.language, spoken.installed};
}

} // namespace lumble
