#include "speech/spoken_pause.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lumble {

namespace {

// A hundredth of a second is loud when its RMS is above about -54 dBFS: the
// softest breath before a word is louder, the engines' noise between words
// is quieter, and a lone click in that noise is not loud enough.
constexpr double window = 0.01;
constexpr double quiet = 0.002;
// Kept around the speech, so that a soft first or last consonant is whole.
constexpr double margin = 0.02;

bool loud(const std::vector<float>& samples, std::size_t begin, std::size_t end)
{
    double energy = 0;
    for (std::size_t i = begin; i < end; ++i)
        energy += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(energy / static_cast<double>(end - begin)) > quiet;
}

} // namespace

Pcm withoutSilentEnds(Pcm sound)
{
    auto& samples = sound.samples;
    const std::size_t size = samples.size();
    const auto step = std::max<std::size_t>(1, static_cast<std::size_t>(window * sound.sampleRate));
    const auto keep = static_cast<std::size_t>(margin * sound.sampleRate);
    std::size_t first = 0;
    while (first < size && !loud(samples, first, std::min(first + step, size)))
        first += step;
    if (first >= size) {
        samples.clear();
        return sound;
    }
    std::size_t last = (size - 1) / step * step; // the start of the last window
    while (!loud(samples, last, std::min(last + step, size)))
        last -= step;
    samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(std::min(last + step + keep, size)),
                  samples.end());
    samples.erase(samples.begin(),
                  samples.begin() + static_cast<std::ptrdiff_t>(first - std::min(first, keep)));
    return sound;
}

Pcm joinedWithPause(Pcm first, const Pcm& second, double seconds)
{
    const auto pause = static_cast<std::size_t>(seconds * first.sampleRate);
    first.samples.resize(first.samples.size() + pause, 0.0f);
    first.samples.insert(first.samples.end(), second.samples.begin(), second.samples.end());
    return first;
}

} // namespace lumble
