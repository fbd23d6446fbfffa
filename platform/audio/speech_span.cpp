#include "platform/audio/speech_span.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumble {

namespace {

constexpr double frameSeconds = 0.01;
// Phones leave a moment of room around the word: the quietest twentieth of a
// recording is the room's noise.
constexpr double floorShare = 0.05;
// A floor louder than a room's noise is the voice itself (a word cut tight),
// and one below this is digital silence.
constexpr double loudestFloor = -50.0;
constexpr double quietestFloor = -90.0;
// Speech stands this far above the floor; a room's noise wavers well within it.
constexpr double speechAboveFloor = 10.0;
// A tap or a click is over sooner than any spoken sound.
constexpr double shortestSpeech = 0.06;
// Soft first and last sounds ("f", "h", a final "t") lie below the level of
// speech; these margins keep them.
constexpr double marginBefore = 0.15;
constexpr double marginAfter = 0.2;

// Each frame's mean power, in dB relative to full scale.
std::vector<double> frameLevels(const std::vector<float>& samples, std::size_t frameLength)
{
    std::vector<double> levels;
    levels.reserve(samples.size() / frameLength + 1);
    for (std::size_t begin = 0; begin < samples.size(); begin += frameLength) {
        const std::size_t end = std::min(begin + frameLength, samples.size());
        double power = 0;
        for (std::size_t i = begin; i < end; ++i)
            power += double{samples[i]} * samples[i];
        levels.push_back(10 * std::log10(power / static_cast<double>(end - begin) + 1e-20));
    }
    return levels;
}

double noiseFloor(std::vector<double> levels)
{
    const auto quiet =
        levels.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(levels.size()) * floorShare);
    std::nth_element(levels.begin(), quiet, levels.end());
    return std::clamp(*quiet, quietestFloor, loudestFloor);
}

} // namespace

std::optional<SampleSpan> speechSpan(const Pcm& pcm)
{
    if (pcm.sampleRate <= 0 || pcm.samples.empty())
        return std::nullopt;
    const auto rate = static_cast<double>(pcm.sampleRate);
    const auto frameLength = std::max<std::size_t>(1, static_cast<std::size_t>(rate * frameSeconds));
    const std::vector<double> levels = frameLevels(pcm.samples, frameLength);
    const double threshold = noiseFloor(levels) + speechAboveFloor;
    const auto shortestRun = static_cast<std::size_t>(std::ceil(shortestSpeech / frameSeconds));

    // The first and last frames of the runs above the threshold long enough to be speech.
    std::optional<std::size_t> first;
    std::size_t last = 0;
    std::size_t runStart = 0;
    for (std::size_t frame = 0; frame <= levels.size(); ++frame) {
        if (frame < levels.size() && levels[frame] > threshold)
            continue;
        if (frame - runStart >= shortestRun) {
            first = first.value_or(runStart);
            last = frame;
        }
        runStart = frame + 1;
    }
    if (!first)
        return std::nullopt;
    const auto before = static_cast<std::size_t>(rate * marginBefore);
    const auto after = static_cast<std::size_t>(rate * marginAfter);
    const std::size_t begin = *first * frameLength;
    const std::size_t end = std::min(pcm.samples.size(), last * frameLength);
    return SampleSpan{begin > before ? begin - before : 0, std::min(pcm.samples.size(), end + after)};
}

} // namespace lumble
