// Any bytes go through the entry the game decodes every recording with, then
// through the loudness the player sets: a sound or a reason, never a crash,
// a leak or a sound louder than the loudspeaker takes.
#include "fuzz/require.h"
#include "recordings/loudness.h"
#include "recordings/recording_decoder.h"

#include <cmath>
#include <cstdint>

using lumble::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumble::MemoryBytes bytes({data, size});
    lumble::DecodedRecording decoded = lumble::decodeRecording(bytes);
    lumble::Pcm& pcm = decoded.pcm;
    // A problem leaves nothing to play; without one, what is played is the speech
    // found in the first longestVoiceSeconds, which may be nothing at all.
    require(decoded.problem.empty() || pcm.samples.empty());
    require(pcm.sampleRate == lumble::playRate);
    require(pcm.samples.size() <= std::size_t{lumble::longestVoiceSeconds} * lumble::playRate);
    for (const float sample : pcm.samples)
        require(std::abs(sample) <= 1.0f);
    const bool silent = !lumble::loudness(pcm);
    lumble::normaliseLoudness(pcm);
    const float ceiling = std::pow(10.0f, static_cast<float>(lumble::peakCeiling) / 20) * 1.0001f;
    for (const float sample : pcm.samples)
        require(std::abs(sample) <= (silent ? 1.0f : ceiling));
    return 0;
}
