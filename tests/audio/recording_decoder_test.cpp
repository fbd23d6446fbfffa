/*
 * Checks decodeRecordingFile and decodeRecording against tones encoded in every format in the
 * table and saved without an extension. Pitch, length and sample rate must survive, and bytes in
 * memory must decode identically. Recordings past the limit are cut yet still report their full
 * length. A two-hour file is decoded without reading it all, and a file cut in half still yields
 * its first half.
 */
#include "recordings/recording_decoder.h"

#include "recordings/file_bytes.h"

#include "audio/tones.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace lumble::testing {
namespace {

// Pitches apart, so that a tone taken for another would be noticed.
double pitchFor(std::size_t index)
{
    // Index 0 gets 300 Hz and index 5 gets 850 Hz, so each format's tone sits 110 Hz from its
    // neighbours.
    return 300.0 + 110.0 * static_cast<double>(index);
}

std::vector<std::uint8_t> contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class EveryFormat : public ::testing::TestWithParam<std::size_t> {
protected:
    // The parameter is an index into soundFormats, so formats and test names follow the table's
    // order.
    const SoundFormat& format() const { return soundFormats()[GetParam()]; }
    TempLibrary folder_;
};

TEST_P(EveryFormat, DecodesTheTonesPitchAndLengthFromTheContentAlone)
{
    const auto file = folder_.root() / "recording";
    const double hertz = pitchFor(GetParam());
    makeTone(file, format(), hertz, 2.0);

    const DecodedRecording decoded = decodeRecordingFile(file);
    ASSERT_EQ(decoded.problem, "");
    // Whatever rate the format was recorded at, from 8 kHz to 96 kHz, the decoder must resample to
    // playRate.
    EXPECT_EQ(decoded.pcm.sampleRate, playRate);
    EXPECT_NEAR(pitch(decoded.pcm), hertz, hertz * 0.01);
    // Encoders pad the ends by a frame or so.
    EXPECT_NEAR(seconds(decoded.pcm), 2.0, 0.07);
    // seconds is the length the recording reports for itself, checked apart from the samples
    // actually decoded.
    ASSERT_TRUE(decoded.seconds);
    EXPECT_NEAR(*decoded.seconds, 2.0, 0.07);
    EXPECT_FALSE(decoded.cut);
    // The game and the fuzzer share the one entry: bytes in memory decode the same.
    const auto bytes = contents(file);
    MemoryBytes memory(bytes);
    EXPECT_EQ(decodeRecording(memory).pcm.samples, decoded.pcm.samples);
}

INSTANTIATE_TEST_SUITE_P(Recordings, EveryFormat, ::testing::Range<std::size_t>(0, soundFormats().size()),
                         [](const auto& test) { return soundFormats()[test.param].name; });

class LongRecording : public ::testing::TestWithParam<std::string> {
protected:
    TempLibrary folder_;
};

TEST_P(LongRecording, OnlyItsFirstTwentySecondsAreDecodedAndItIsMarkedCut)
{
    const auto file = folder_.root() / "recording";
    makeTone(file, soundFormat(GetParam()), 440, 25.0);
    const DecodedRecording decoded = decodeRecordingFile(file);
    ASSERT_EQ(decoded.problem, "");
    // Exactly longestVoiceSeconds of samples, however long the source is.
    EXPECT_EQ(decoded.pcm.samples.size(), std::size_t{longestVoiceSeconds} * playRate);
    EXPECT_TRUE(decoded.cut);
    ASSERT_TRUE(decoded.seconds);
    // The full 25 s is still reported, though only part was decoded.
    EXPECT_NEAR(*decoded.seconds, 25.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Recordings, LongRecording, ::testing::Values("wav_8bit", "mp3", "opus", "m4a_aac"));

// Counts the bytes the decoder asks for.
class CountingBytes final : public ByteSource {
public:
    explicit CountingBytes(ByteSource& bytes) : bytes_(bytes) {}
    long readAt(std::int64_t offset, std::uint8_t* buffer, std::size_t size) override
    {
        const long count = bytes_.readAt(offset, buffer, size);
        // A negative count adds nothing to the total.
        read += std::max(count, 0L);
        return count;
    }
    std::int64_t size() const override { return bytes_.size(); }
    std::int64_t read = 0;

private:
    ByteSource& bytes_;
};

TEST(RecordingOfHours, OnlyThePartPlayedIsReadAndItsWholeLengthComesFromTheContainer)
{
    TempLibrary folder;
    const auto file = folder.root() / "memo";
    // Unsigned 8-bit mono WAV at 8 kHz is 8,000 bytes a second, so two hours is about 57.6 MB,
    // while the bound below is 2 MiB.
    makeTone(file, {"memo", "-c:a pcm_u8 -f wav", 8000}, 440, 2 * 3600.0);
    FileBytes bytes(file);
    CountingBytes counted(bytes);
    const DecodedRecording decoded = decodeRecording(counted);
    ASSERT_EQ(decoded.problem, "");
    EXPECT_TRUE(decoded.cut);
    ASSERT_TRUE(decoded.seconds);
    EXPECT_NEAR(*decoded.seconds, 7200.0, 1.0);
    // 20 s at 8,000 bytes a second, and what probing and buffering read beyond.
    EXPECT_LT(counted.read, 2 * 1024 * 1024) << "of " << bytes.size();
}

TEST(TruncatedRecording, ItsBeginningIsDecoded)
{
    TempLibrary folder;
    const auto whole = folder.root() / "whole";
    makeTone(whole, soundFormat("mp3"), 440, 4.0);
    auto bytes = contents(whole);
    // Halving the bytes of a 4 s MP3 should leave about 2 s of decodable sound.
    bytes.resize(bytes.size() / 2);
    MemoryBytes half(bytes);
    const DecodedRecording decoded = decodeRecording(half);
    ASSERT_EQ(decoded.problem, "");
    EXPECT_NEAR(seconds(decoded.pcm), 2.0, 0.2);
    EXPECT_NEAR(pitch(decoded.pcm), 440, 4.4);
}

} // namespace
} // namespace lumble::testing
