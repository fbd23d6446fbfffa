#pragma once

#include <optional>
#include <string>

namespace lumble {

// What opening a recording tells, found without playing it.
struct RecordingFacts {
    // Why it cannot be played; empty when it can, or when it was not opened.
    std::string problem;
    // Its whole length: as decoded, or as its container states it when it is cut.
    std::optional<double> seconds;
    // It is longer than longestVoiceSeconds, and only its beginning is played.
    bool cut = false;
    // Nothing would be heard in the part that is played: silence, or room noise alone.
    bool silent = false;
    // The length of the speech in it, which is what is played.
    double speechSeconds = 0;

    bool operator==(const RecordingFacts&) const = default;
};

} // namespace lumble
