#pragma once

#include "platform/pcm.h"

#include <optional>

namespace lumble {

// Every voice is played as loud as the desktop's bell: the freedesktop
// theme's bell, looped so that its 0.14 s fill the measure, is -21.5 LUFS in
// each of its channels, and a voice of one channel is heard in both.
inline constexpr double voiceLoudness = -21.5;
// The highest sample after the gain, in dBFS, so that no voice clips.
inline constexpr double peakCeiling = -1.0;

// The integrated loudness in LUFS (EBU R128; over the whole sound when it is
// shorter than one 0.4 s block); nothing when the sound is silent, no part
// of it reaching -70 LUFS.
std::optional<double> loudness(const Pcm& pcm);

// Brings the sound to voiceLoudness, or as near as its peaks allow; a silent
// sound stays silent.
void normaliseLoudness(Pcm& pcm);

} // namespace lumble
