#include "platform/speech/spoken_pause.h"

#include <algorithm>
#include <cmath>

namespace lumble {

namespace {

// About -54 dBFS: below any syllable, above the engines' dither.
constexpr float quiet = 0.002f;
// Kept around the speech, so a soft first or last consonant is not clipped.
constexpr double margin = 0.01;

bool loud(float sample)
{
    return std::fabs(sample) > quiet;
}

} // namespace

Pcm withoutSilentEnds(Pcm sound)
{
    auto& samples = sound.samples;
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        samples.clear();
        return sound;
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto keep = static_cast<std::ptrdiff_t>(margin * sound.sampleRate);
    const auto end = last + std::min(keep, samples.end() - last);
    const auto begin = first - std::min(keep, first - samples.begin());
    samples.erase(end, samples.end());
    samples.erase(samples.begin(), begin);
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
