/*
 * Measures a sound's loudness with libebur128 and scales it toward voiceLoudness. Sounds of 400 ms
 * or more get the gated integrated loudness, and shorter ones the loudness of a window as long as
 * themselves. normaliseLoudness multiplies every sample by one factor, from the smaller of the
 * gain reaching the target and the gain bringing the peak to peakCeiling.
 */
#include "recordings/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumble {

namespace {

// Below this, EBU R128 counts a block as silence.
constexpr double silence = -70.0;
// The shortest block the integrated loudness gates, in milliseconds.
constexpr std::size_t blockMilliseconds = 400;

struct StateDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

} // namespace

std::optional<double> loudness(const Pcm& pcm)
{
    if (pcm.sampleRate <= 0)
        return std::nullopt;
    // At 48000 Hz, 19200 samples make 400 ms, while fewer than 48 make 0 ms and give nothing.
    const std::size_t milliseconds = pcm.samples.size() * 1000 / static_cast<std::size_t>(pcm.sampleRate);
    if (milliseconds == 0)
        return std::nullopt;
    // libebur128 keeps nothing global: each measure has a state of its own.
    std::unique_ptr<ebur128_state, StateDeleter> state(
        ebur128_init(1, static_cast<unsigned long>(pcm.sampleRate), EBUR128_MODE_I));
    if (!state ||
        ebur128_add_frames_float(state.get(), pcm.samples.data(), pcm.samples.size()) != EBUR128_SUCCESS)
        return std::nullopt;
    double measured = -HUGE_VAL;
    const int status =
        milliseconds >= blockMilliseconds
            ? ebur128_loudness_global(state.get(), &measured)
            : ebur128_loudness_window(state.get(), static_cast<unsigned long>(milliseconds), &measured);
    if (status != EBUR128_SUCCESS || !std::isfinite(measured) || measured < silence)
        return std::nullopt;
    return measured;
}

void normaliseLoudness(Pcm& pcm)
{
    const auto measured = loudness(pcm);
    if (!measured)
        return;
    float peak = 0;
    for (const float sample : pcm.samples)
        peak = std::max(peak, std::abs(sample));
    // A sound measured at -30 LUFS with a peak of 0.5 (about -6 dBFS) gets min(8.5, 5) dB, so
    // about 5 dB.
    const double gain = std::min(voiceLoudness - *measured, peakCeiling - 20 * std::log10(peak));
    const auto factor = static_cast<float>(std::pow(10.0, gain / 20));
    for (float& sample : pcm.samples)
        sample *= factor;
}

} // namespace lumble
