#include "platform/speech/spoken_pause.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace lumble {
namespace {

constexpr int rate = 1000; // one sample a millisecond

// `before` quiet samples, `loud` samples of sound, `after` quiet ones; the
// quiet ones hold the faint noise an engine leaves.
Pcm sound(std::size_t before, std::size_t loud, std::size_t after)
{
    Pcm pcm{rate, std::vector<float>(before, 0.001f)};
    for (std::size_t i = 0; i < loud; ++i)
        pcm.samples.push_back(i % 2 == 0 ? 0.5f : -0.5f);
    pcm.samples.insert(pcm.samples.end(), after, -0.001f);
    return pcm;
}

struct TrimCase {
    const char* name;
    Pcm sound;
    std::size_t kept;    // samples left
    std::size_t leading; // of them, quiet before the sound
};

class SilentEndsTest : public testing::TestWithParam<TrimCase> {};

TEST_P(SilentEndsTest, LeaveTheSoundAndAHundredthOfASecondEachSide)
{
    const Pcm trimmed = withoutSilentEnds(GetParam().sound);
    EXPECT_EQ(trimmed.sampleRate, rate);
    ASSERT_EQ(trimmed.samples.size(), GetParam().kept);
    for (std::size_t i = 0; i < GetParam().leading; ++i)
        EXPECT_LT(std::abs(trimmed.samples[i]), 0.01f) << i;
    if (GetParam().kept > 0) {
        EXPECT_EQ(trimmed.samples[GetParam().leading], 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SilentEndsTest,
                         testing::Values(TrimCase{"quietAround", sound(300, 200, 400), 220, 10},
                                         TrimCase{"quietOnlyAfter", sound(0, 200, 5), 205, 0},
                                         TrimCase{"aLittleQuietBefore", sound(4, 200, 0), 204, 4},
                                         TrimCase{"noQuiet", sound(0, 200, 0), 200, 0},
                                         TrimCase{"onlyQuiet", sound(500, 0, 0), 0, 0},
                                         TrimCase{"nothing", Pcm{rate, {}}, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(JoinedWithPauseTest, PutsSilenceOfTheGivenLengthBetweenTheTwo)
{
    const Pcm first = sound(0, 100, 0);
    const Pcm second = sound(0, 60, 0);
    const Pcm joined = joinedWithPause(first, second, 0.5);
    EXPECT_EQ(joined.sampleRate, rate);
    ASSERT_EQ(joined.samples.size(), 100u + 500u + 60u);
    for (std::size_t i = 100; i < 600; ++i)
        ASSERT_EQ(joined.samples[i], 0.0f) << i;
    EXPECT_EQ(joined.samples[99], first.samples[99]);
    EXPECT_EQ(joined.samples[600], second.samples[0]);
    EXPECT_EQ(joined.samples.back(), second.samples.back());
}

} // namespace
} // namespace lumble
