#pragma once

#include "platform/pcm.h"

#include <cstddef>
#include <optional>

namespace lumble {

// A stretch of a sound, in samples from its start: [begin, end).
struct SampleSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const SampleSpan&) const = default;
};

// Where the word lies in a recording: from a little before its first sound of
// speech to a little after its last, so that the room noise, breath and taps
// around it are left out. Speech is judged against the recording's own noise
// floor, not a fixed level, and must last longer than a click. Nothing when the
// recording holds noise or silence alone.
std::optional<SampleSpan> speechSpan(const Pcm& pcm);

// Cuts the sound down to its speech span, as the game plays a recording;
// false, and nothing left, when it holds no speech.
bool keepSpeech(Pcm& pcm);

} // namespace lumble
