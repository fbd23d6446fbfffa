#include "recordings/speech_span.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace lumble {

namespace {

constexpr double frameSeconds = 0.01;
// Phones leave a moment of room around the word: the quietest tenth of a
// second of a recording is the room's noise.
constexpr std::size_t floorFrames = 10;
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

double decibels(double power)
{
    return 10 * std::log10(power + 1e-20);
}

// Each frame's mean power.
std::vector<double> framePowers(const std::vector<float>& samples, std::size_t frameLength)
{
    std::vector<double> powers;
    powers.reserve(samples.size() / frameLength + 1);
    for (std::size_t begin = 0; begin < samples.size(); begin += frameLength) {
        const std::size_t end = std::min(begin + frameLength, samples.size());
        double power = 0;
        for (std::size_t i = begin; i < end; ++i)
            power += double{samples[i]} * samples[i];
        powers.push_back(power / static_cast<double>(end - begin));
    }
    return powers;
}

// The level of the quietest stretch of floorFrames, in dB relative to full scale.
double noiseFloor(const std::vector<double>& powers)
{
    const std::size_t stretch = std::min(floorFrames, powers.size());
    double quietest = std::numeric_limits<double>::infinity();
    // Summed afresh for each stretch: a running sum would keep a loud frame's rounding error.
    for (auto first = powers.begin(); first + static_cast<std::ptrdiff_t>(stretch) <= powers.end(); ++first)
        quietest =
            std::min(quietest, std::accumulate(first, first + static_cast<std::ptrdiff_t>(stretch), 0.0));
    return std::clamp(decibels(quietest / static_cast<double>(stretch)), quietestFloor, loudestFloor);
}

} // namespace

std::optional<SampleSpan> speechSpan(const Pcm& pcm)
{
    if (pcm.sampleRate <= 0 || pcm.samples.empty())
        return std::nullopt;
    const auto rate = static_cast<double>(pcm.sampleRate);
    const auto frameLength = std::max<std::size_t>(1, static_cast<std::size_t>(rate * frameSeconds));
    const std::vector<double> powers = framePowers(pcm.samples, frameLength);
    const double threshold = noiseFloor(powers) + speechAboveFloor;
    const auto shortestRun = static_cast<std::size_t>(std::ceil(shortestSpeech / frameSeconds));

    // The first and last frames of the runs above the threshold long enough to be speech.
    std::optional<std::size_t> first;
    std::size_t last = 0;
    std::size_t runStart = 0;
    for (std::size_t frame = 0; frame <= powers.size(); ++frame) {
        if (frame < powers.size() && decibels(powers[frame]) > threshold)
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

bool keepSpeech(Pcm& pcm)
{
    const auto span = speechSpan(pcm);
    auto& samples = pcm.samples;
    if (!span) {
        samples.clear();
        return false;
    }
    samples.resize(span->end);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(span->begin));
    return true;
}

} // namespace lumble
