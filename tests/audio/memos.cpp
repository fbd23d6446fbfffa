/*
 * Synthesizes phone memos sample by sample at playRate from a fixed seed, so the same Memo always
 * yields the same Pcm. extent finds where chosen sounds lie in a memo's timeline, which tests
 * compare with what a decoder or detector keeps. makeMemo writes the synthesized memo to a
 * temporary WAV, which encode turns into the requested format.
 */
#include "audio/memos.h"

#include "recordings/recording_decoder.h"
#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

namespace lumble::testing {

namespace {

float amplitude(double dbfs)
{
    return static_cast<float>(std::pow(10.0, dbfs / 20));
}

} // namespace

Pcm recorded(const Memo& memo)
{
    std::mt19937 random(7);
    std::normal_distribution<float> gauss;
    Pcm pcm{playRate, {}};
    for (const auto& stretch : memo.stretches) {
        // The count rounds down, and t restarts at zero in each stretch, so a vowel starts at
        // phase zero and a click starts at its stretch's start.
        const auto count = static_cast<std::size_t>(stretch.seconds * playRate);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / playRate;
            switch (stretch.sound) {
            case Sound::room:
                pcm.samples.push_back(0);
                break;
            // Example: a dbfs of -14 gives a peak of amplitude(-10.99), about 0.28.
            case Sound::vowel:
                // A sine's power is half its peak's.
                pcm.samples.push_back(amplitude(stretch.dbfs + 3.01) *
                                      static_cast<float>(std::sin(2 * std::numbers::pi * stretch.hertz * t)));
                break;
            case Sound::hiss:
                pcm.samples.push_back(amplitude(stretch.dbfs) * gauss(random));
                break;
            case Sound::click:
                // Only the stretch's first 5 ms sound, and the sign flips every sample; the rest
                // of the stretch stays zero.
                pcm.samples.push_back(t < 0.005 ? amplitude(stretch.dbfs) * (i % 2 ? 1.0f : -1.0f) : 0.0f);
                break;
            }
        }
    }
    if (memo.roomDbfs) {
        for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
            // The room's noise covers every stretch, not just room ones. A roomWaver of 3 swings
            // its level between roomDbfs-3 and roomDbfs+3 dB.
            const double waver =
                memo.roomWaver * std::sin(2 * std::numbers::pi * 4 * static_cast<double>(i) / playRate);
            pcm.samples[i] += amplitude(*memo.roomDbfs + waver) * gauss(random);
        }
    }
    return pcm;
}

std::pair<double, double> extent(const Memo& memo, std::initializer_list<Sound> sounds)
{
    double at = 0;
    double from = -1;
    double to = -1;
    for (const auto& stretch : memo.stretches) {
        if (std::find(sounds.begin(), sounds.end(), stretch.sound) != sounds.end()) {
            // from keeps the first match's start and to keeps the last match's end, so gaps
            // between matches fall inside the result. With no match, both stay -1.
            from = from < 0 ? at : from;
            to = at + stretch.seconds;
        }
        at += stretch.seconds;
    }
    return {from, to};
}

void makeMemo(const std::filesystem::path& file, const SoundFormat& format, const Memo& memo)
{
    const auto wav = std::filesystem::path(file).concat(".memo.wav");
    const auto bytes = wavBytes(recorded(memo));
    std::ofstream(wav, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    encode("-i '" + wav.string() + "'", format, file);
    std::filesystem::remove(wav);
}

} // namespace lumble::testing
