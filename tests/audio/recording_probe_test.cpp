/*
 * Checks the facts probeRecording gives on generated recordings: the length a file reports,
 * whether it runs past the part that is played, whether that part is silent, and the reason when a
 * file cannot be played at all.
 */
#include "recordings/recording_probe.h"

#include "audio/tones.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble::testing {
namespace {

struct Probed {
    std::string name;
    std::string format;
    double hertz; // 0: silence
    double seconds;
    bool cut;
};

// Named in test reports by its name rather than its bytes.
void PrintTo(const Probed& probed, std::ostream* out)
{
    *out << probed.name;
}

class ProbedRecording : public ::testing::TestWithParam<Probed> {};

TEST_P(ProbedRecording, TellsItsLengthWhetherItIsCutAndWhetherItIsSilent)
{
    const Probed& probed = GetParam();
    TempLibrary folder;
    const auto file = folder.root() / "recording";
    // A hertz of 0 makes makeTone write silence from anullsrc instead of a sine.
    makeTone(file, soundFormat(probed.format), probed.hertz, probed.seconds);
    const RecordingFacts probe = probeRecording(file);
    EXPECT_EQ(probe.problem, "");
    ASSERT_TRUE(probe.seconds);
    EXPECT_NEAR(*probe.seconds, probed.seconds, 0.1);
    EXPECT_EQ(probe.cut, probed.cut);
    EXPECT_EQ(probe.silent, probed.hertz == 0);
}

// Lesson (30 s) and LessonOfSilence (21 s) run past the played part; Word and Silence do not.
INSTANTIATE_TEST_SUITE_P(Probe, ProbedRecording,
                         ::testing::Values(Probed{"Word", "m4a_aac", 440, 1.5, false},
                                           Probed{"Lesson", "ogg_opus", 440, 30.0, true},
                                           Probed{"LessonOfSilence", "flac", 0, 21.0, true},
                                           Probed{"Silence", "webm_opus", 0, 2.0, false}),
                         [](const auto& test) { return test.param.name; });

TEST(ProbedRecording, SilenceAfterWhatIsPlayedDoesNotMakeItSilent)
{
    TempLibrary folder;
    const auto tone = folder.root() / "tone.wav";
    const auto silence = folder.root() / "silence.wav";
    const auto file = folder.root() / "recording";
    makeTone(tone, soundFormat("wav_16bit"), 440, 2.0);
    makeTone(silence, soundFormat("wav_16bit"), 0, 22.0);
    // Silence first, then the tone, past the part that is played.
    ffmpeg("-i '" + silence.string() + "' -i '" + tone.string() +
               "' -filter_complex concat=n=2:v=0:a=1 -f wav",
           file);
    const RecordingFacts probe = probeRecording(file);
    EXPECT_TRUE(probe.cut);
    // Silence is judged only on the part that is played, not on what follows it.
    EXPECT_TRUE(probe.silent);
}

TEST(ProbedRecording, ThatCannotBePlayedSaysWhy)
{
    TempLibrary folder;
    const RecordingFacts probe = probeRecording(folder.addFile("cat.m4a", "not sound"));
    EXPECT_EQ(probe.problem, "not a sound recording");
    // No length is given for a file that cannot be played.
    EXPECT_FALSE(probe.seconds);
}

} // namespace
} // namespace lumble::testing
