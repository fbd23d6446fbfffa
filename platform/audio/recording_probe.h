#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumble {

// What the adult's check tells of a recording, found without playing it.
struct RecordingProbe {
    // Why it cannot be played; empty when it can.
    std::string problem;
    // Its whole length: as decoded, or as its container states it when it is cut.
    std::optional<double> seconds;
    // The length of the speech in it, which is what is played.
    double speechSeconds = 0;
    // It is longer than longestVoiceSeconds, and only its beginning is played.
    bool cut = false;
    // Nothing would be heard in the part that is played: silence, or room noise alone.
    bool silent = false;
};

RecordingProbe probeRecording(const std::filesystem::path& file);

} // namespace lumble
