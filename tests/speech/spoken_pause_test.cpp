#include "speech/spoken_pause.h"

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

// The same with a click, loud but alone, at `at`.
Pcm clicked(Pcm pcm, std::size_t at)
{
    pcm.samples[at] = 0.004f;
    return pcm;
}

struct TrimCase {
    const char* name;
    Pcm sound;
    std::size_t kept;    // samples left
    std::size_t leading; // of them, quiet before the sound
};

class SilentEndsTest : public testing::TestWithParam<TrimCase> {};

TEST_P(SilentEndsTest, LeaveTheSoundAndTwoHundredthsOfASecondEachSide)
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

// Windows of ten samples at this rate; twenty samples of margin.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentEndsTest,
    testing::Values(TrimCase{"quietAround", sound(300, 200, 400), 240, 20},
                    TrimCase{"clicksInTheQuiet", clicked(clicked(sound(300, 200, 400), 40), 650), 240, 20},
                    TrimCase{"soundWithinAWindow", sound(305, 200, 400), 250, 25},
                    TrimCase{"quietOnlyAfter", sound(0, 200, 5), 205, 0},
                    TrimCase{"aLittleQuietBefore", sound(4, 200, 0), 204, 4},
                    TrimCase{"noQuiet", sound(0, 200, 0), 200, 0},
                    TrimCase{"shorterThanAWindow", sound(0, 3, 0), 3, 0},
                    TrimCase{"onlyQuiet", sound(500, 0, 0), 0, 0}, TrimCase{"nothing", Pcm{rate, {}}, 0, 0}),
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
