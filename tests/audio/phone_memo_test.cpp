#include "recordings/recording_decoder.h"

#include "audio/memos.h"
#include "audio/tones.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace lumble::testing {
namespace {

// A recording as a phone's recorder or a messenger saves it, under the name it gives.
struct PhoneFile {
    std::string name;
    std::string format;
    std::string file;
    // Its room is kept as recorded; sox's AMR encoder sends the room as comfort
    // noise, which FFmpeg's decoder leaves out.
    bool roomKept = true;
};

void PrintTo(const PhoneFile& phone, std::ostream* out)
{
    *out << phone.name;
}

// A teacher's memo: she taps record, waits, says the word, waits, taps stop.
const Memo memo{-55,
                {{Sound::room, 0.7},
                 {Sound::click, 0.01, -10},
                 {Sound::room, 0.3},
                 {Sound::vowel, 0.6, -14, 440},
                 {Sound::room, 1.0}}};

class PhoneMemo : public ::testing::TestWithParam<PhoneFile> {
protected:
    TempLibrary folder_;
};

TEST_P(PhoneMemo, DecodesToTheWordWithoutTheRoomAroundIt)
{
    const auto file = folder_.root() / GetParam().file;
    makeMemo(file, soundFormat(GetParam().format), memo);
    const DecodedRecording decoded = decodeRecordingFile(file);
    ASSERT_EQ(decoded.problem, "");
    if (GetParam().roomKept) {
        EXPECT_NEAR(decoded.decodedSeconds, 2.61, 0.1);
    }
    // The word and the margins around it; a codec smears its edges by a frame or two.
    const auto [from, to] = extent(memo, {Sound::vowel});
    EXPECT_GE(seconds(decoded.pcm), to - from + 0.2);
    EXPECT_LE(seconds(decoded.pcm), to - from + 0.6);
    EXPECT_NEAR(pitch(decoded.pcm), 440, 4.4);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneMemo,
                         ::testing::Values(PhoneFile{"iPhoneVoiceMemo", "m4a_aac", "cat.m4a"},
                                           PhoneFile{"AppleLossless", "m4a_alac", "cat.m4a"},
                                           PhoneFile{"SamsungRecorderStereo", "m4a_brand_3gp4", "cat.m4a"},
                                           PhoneFile{"AmrNb", "amr", "cat.amr", false},
                                           PhoneFile{"AmrIn3gp", "3gp_amr", "cat.3gp", false},
                                           PhoneFile{"MessengerVoiceNote", "ogg_opus_16khz", "cat.ogg"},
                                           PhoneFile{"MessengerVoiceNoteAsOpus", "ogg_opus_16khz",
                                                     "cat.opus"},
                                           PhoneFile{"WavNamedM4a", "wav_16bit", "cat.m4a"},
                                           PhoneFile{"Wav8kHz", "wav_8khz", "cat.wav"}),
                         [](const auto& test) { return test.param.name; });

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The memos above are made as phones make them.
TEST(PhoneMemoFiles, AreMadeAsPhonesMakeThem)
{
    TempLibrary folder;
    const auto iphone = folder.root() / "iphone.m4a";
    makeMemo(iphone, soundFormat("m4a_aac"), memo);
    const std::string memoBytes = contents(iphone);
    EXPECT_GT(memoBytes.find("moov"), memoBytes.find("mdat")) << "an iPhone writes its index after the sound";
    const auto samsung = folder.root() / "samsung.m4a";
    makeMemo(samsung, soundFormat("m4a_brand_3gp4"), memo);
    EXPECT_EQ(contents(samsung).substr(4, 8), "ftyp3gp4");
}

} // namespace
} // namespace lumble::testing
