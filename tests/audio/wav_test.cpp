#include "sound/wav.h"

#include "recordings/recording_decoder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumble::testing {
namespace {

// Two steps of 16-bit sound: one for rounding, one for the reader's scale of 32,768.
constexpr double step = 2.0 / 32767;

// What libcanberra is given to play reads back as the sound it was made from.
TEST(Wav, ReadsBackAsTheSoundItHolds)
{
    Pcm pcm{playRate, {}};
    for (int i = 0; i < playRate / 2; ++i)
        pcm.samples.push_back(static_cast<float>(0.9 * std::sin(2 * M_PI * 440 * i / playRate)));
    pcm.samples.push_back(1.5f); // past full scale: held at it, not wrapped round
    pcm.samples.push_back(-1.5f);
    const auto bytes = wavBytes(pcm);
    MemoryBytes memory(bytes);
    const DecodedRecording decoded = decodeRecording(memory);
    ASSERT_EQ(decoded.problem, "");
    ASSERT_EQ(decoded.pcm.samples.size(), pcm.samples.size());
    for (std::size_t i = 0; i + 2 < pcm.samples.size(); ++i)
        ASSERT_NEAR(decoded.pcm.samples[i], pcm.samples[i], step) << "sample " << i;
    EXPECT_NEAR(decoded.pcm.samples.end()[-2], 1.0f, step);
    EXPECT_NEAR(decoded.pcm.samples.end()[-1], -1.0f, step);
}

} // namespace
} // namespace lumble::testing
