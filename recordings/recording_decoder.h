#pragma once

#include "platform/pcm.h"
#include "platform/voice.h"
#include "recordings/byte_source.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lumble {

// Every recording is played at this rate, whatever it was recorded at.
inline constexpr int playRate = 48000;

struct DecodedRecording {
    // What is played: the speech in its first longestVoiceSeconds, one channel
    // at playRate; empty on a problem or when nothing is said.
    Pcm pcm;
    // The length of what was decoded, speech and room around it.
    double decodedSeconds = 0;
    // Why it cannot be played, for the adult ("not a sound recording"); empty when it can.
    std::string problem;
    // Its whole length as its container states it, without decoding it all.
    std::optional<double> seconds;
    // It goes on past what was decoded.
    bool cut = false;
};

// Decodes the beginning of a recording in any of the formats phones and
// computers save, found from its content, and keeps the speech in it. Reads only the part that is played,
// so a recording of hours costs no more than one of seconds.
DecodedRecording decodeRecording(ByteSource& bytes);
DecodedRecording decodeRecordingFile(const std::filesystem::path& file);

} // namespace lumble
