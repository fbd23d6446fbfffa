#include "recordings/loudness.h"

#include "recordings/recording_decoder.h"

#include "audio/memos.h"
#include "audio/tones.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumble::testing {
namespace {

// Within this of each other, voices sound alike in loudness.
constexpr double sameLoudness = 3.0;

// Recorded with a moment of quiet around it, as words are: a steady whisper
// filling the whole recording could as well be a room's noise.
Pcm decodedTone(const std::string& format, double hertz, double seconds, double dbfs)
{
    TempLibrary folder;
    const auto file = folder.root() / "recording";
    makeTone(file, soundFormat(format), hertz, seconds, dbfs, 0.5);
    DecodedRecording decoded = decodeRecordingFile(file);
    EXPECT_EQ(decoded.problem, "");
    return std::move(decoded.pcm);
}

struct Recorded {
    std::string name;
    std::string format;
    double hertz;
    double seconds;
    double dbfs;
};

// Named in test reports by its name rather than its bytes.
void PrintTo(const Recorded& recorded, std::ostream* out)
{
    *out << recorded.name;
}

class NormalisedRecording : public ::testing::TestWithParam<Recorded> {};

// A whisper and a shout, long and shorter than one loudness block, in a
// lossless and a lossy format: each ends at the bell's loudness, unclipped.
TEST_P(NormalisedRecording, IsPlayedAtTheBellsLoudnessWithoutClipping)
{
    const Recorded& recorded = GetParam();
    Pcm pcm = decodedTone(recorded.format, recorded.hertz, recorded.seconds, recorded.dbfs);
    normaliseLoudness(pcm);
    const auto measured = loudness(pcm);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(*measured, voiceLoudness, sameLoudness / 2);
    EXPECT_LE(peak(pcm), peakCeiling + 0.01);
    EXPECT_NEAR(pitch(pcm), recorded.hertz, recorded.hertz * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Loudness, NormalisedRecording,
                         ::testing::Values(Recorded{"Whisper", "wav_16bit", 440, 2.0, -40},
                                           Recorded{"Shout", "wav_16bit", 660, 2.0, -3},
                                           Recorded{"WhisperedWord", "m4a_aac", 880, 0.3, -40},
                                           Recorded{"ShoutedWord", "opus", 550, 0.3, -3}),
                         [](const auto& test) { return test.param.name; });

TEST(Loudness, AWhisperAndAShoutArePlayedAlike)
{
    Pcm whisper = decodedTone("mp3", 440, 2.0, -40);
    Pcm shout = decodedTone("mp3", 440, 2.0, -3);
    ASSERT_GT(*loudness(shout) - *loudness(whisper), 30);
    normaliseLoudness(whisper);
    normaliseLoudness(shout);
    EXPECT_NEAR(*loudness(whisper), *loudness(shout), sameLoudness);
}

TEST(Loudness, PeaksQuieterThanTheirLoudnessAsksAreNotClipped)
{
    // Clicks: a full-scale sample every half second, nearly silent on average.
    Pcm clicks{playRate, std::vector<float>(2 * playRate, 0.0f)};
    for (std::size_t i = 0; i < clicks.samples.size(); i += playRate / 2)
        clicks.samples[i] = 1.0f;
    normaliseLoudness(clicks);
    EXPECT_NEAR(peak(clicks), peakCeiling, 0.01);
    EXPECT_LT(*loudness(clicks), voiceLoudness);
}

TEST(Loudness, SilenceStaysSilentAndIsKnownAsSilence)
{
    Pcm silence{playRate, std::vector<float>(2 * playRate, 0.0f)};
    EXPECT_FALSE(loudness(silence));
    const Pcm before = silence;
    normaliseLoudness(silence);
    EXPECT_EQ(silence.samples, before.samples);
    // A hiss far below any voice is silence too, and is not raised to be heard.
    Pcm hiss = recorded({{}, {{Sound::vowel, 2.0, -83, 1000}}});
    EXPECT_FALSE(loudness(hiss));
    EXPECT_LT(peak(hiss), -79);
}

} // namespace
} // namespace lumble::testing
