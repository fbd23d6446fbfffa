/*
 * Feeds decodeRecordingFile files that cannot be played, each made fresh by its entry's lambda in
 * a temporary folder. Each check requires that the problem starts with the expected reason and
 * that no samples come back. Cases cover content that is not sound, empty and cut files, missing
 * paths, link loops, folders, FIFOs and devices, plus a file whose permissions are all removed.
 */
#include "recordings/recording_decoder.h"

#include "audio/tones.h"
#include "support/temp_library.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace lumble::testing {
namespace {

std::string firstBytes(const std::filesystem::path& file, std::size_t count)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // A file shorter than count comes back whole.
    bytes.resize(std::min(count, bytes.size()));
    return bytes;
}

// A file that cannot be played, made in a folder of its own, and the start of the reason given.
struct BadFile {
    std::string name;
    std::function<std::filesystem::path(TempLibrary&)> make;
    std::string reason;
};

const std::vector<BadFile>& badFiles()
{
    // Built once on first call and indexed by the test parameter; each make lambda runs per test,
    // in that test's own folder.
    static const std::vector<BadFile> files{
        {"Text", [](TempLibrary& folder) { return folder.addFile("cat.m4a", "a word, not a sound\n"); },
         "not a sound recording"},
        {"Picture",
         [](TempLibrary& folder) {
             const auto file = folder.root() / "cat.mp3";
             // A PNG image under an .mp3 name: the extension must not persuade the decoder that it
             // is sound.
             ffmpeg("-f lavfi -i color=red:size=32x32 -frames:v 1 -f image2 -c:v png", file);
             return file;
         },
         "not a sound recording"},
        {"VideoWithoutSound",
         [](TempLibrary& folder) {
             const auto file = folder.root() / "cat.webm";
             // A video stream with no audio stream, which the reason goes on to name.
             ffmpeg("-f lavfi -i color=red:size=32x32:duration=0.2 -f webm", file);
             return file;
         },
         "not a sound recording: it holds no sound"},
        {"Empty", [](TempLibrary& folder) { return folder.addFile("cat.wav"); }, "empty"},
        {"HeaderOnly",
         [](TempLibrary& folder) {
             const auto whole = folder.root() / "whole";
             makeTone(whole, soundFormat("wav_16bit"), 440, 1.0);
             // Keeps just the first 44 bytes of a one-second 16-bit WAV.
             return folder.addFile("cat.wav", firstBytes(whole, 44));
         },
         "truncated or damaged"},
        {"CutBeforeItsSound",
         [](TempLibrary& folder) {
             const auto whole = folder.root() / "whole";
             makeTone(whole, soundFormat("ogg_vorbis"), 440, 1.0);
             // Keeps just the first 200 bytes of a one-second Ogg Vorbis file.
             return folder.addFile("cat.ogg", firstBytes(whole, 200));
         },
         "truncated or damaged"},
        {"Missing", [](TempLibrary& folder) { return folder.root() / "cat.m4a"; },
         "cannot be read: no such file or directory"},
        {"LinkToItself",
         [](TempLibrary& folder) {
             const auto link = folder.root() / "cat.m4a";
             // A link to its own path, which the system reports as too many levels of symbolic
             // links when it is followed.
             std::filesystem::create_symlink(link, link);
             return link;
         },
         "cannot be read: too many levels of symbolic links"},
        {"Folder", [](TempLibrary& folder) { return folder.addFolder("cat.m4a"); },
         "a folder, not a sound recording"},
        {"Fifo",
         [](TempLibrary& folder) {
             const auto fifo = folder.root() / "cat.m4a";
             // A FIFO with no writer: opening it for reading would block, so the decoder has to
             // reject it before waiting.
             mkfifo(fifo.c_str(), 0644);
             return fifo;
         },
         "not a regular file"},
        {"Device", [](TempLibrary&) { return std::filesystem::path("/dev/zero"); }, "not a regular file"},
        {"LinkToADevice",
         [](TempLibrary& folder) {
             const auto link = folder.root() / "cat.m4a";
             // The link itself resolves to a device, so the check must look at the target, not the
             // link.
             std::filesystem::create_symlink("/dev/urandom", link);
             return link;
         },
         "not a regular file"},
    };
    return files;
}

class BadRecording : public ::testing::TestWithParam<std::size_t> {};

// A FIFO without a writer or an endless device would hang a decoder that waited on it.
TEST_P(BadRecording, GivesAReasonAtOnceAndNoSound)
{
    const BadFile& bad = badFiles()[GetParam()];
    TempLibrary folder;
    const auto file = bad.make(folder);
    const DecodedRecording decoded = decodeRecordingFile(file);
    // Only the reason's length is compared, so detail may follow it, as it does after "not a sound
    // recording".
    EXPECT_EQ(decoded.problem.substr(0, bad.reason.size()), bad.reason) << decoded.problem;
    // No failing file yields samples.
    EXPECT_TRUE(decoded.pcm.samples.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BadRecording, ::testing::Range<std::size_t>(0, badFiles().size()),
                         [](const auto& test) { return badFiles()[test.param].name; });

TEST(UnreadableRecording, SaysPermissionIsDenied)
{
    TempLibrary folder;
    const auto file = folder.root() / "cat.wav";
    makeTone(file, soundFormat("wav_16bit"), 440, 0.5);
    // All permission bits are cleared before the file is read.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    Unprivileged nobody;
    EXPECT_EQ(decodeRecordingFile(file).problem, "cannot be read: permission denied");
}

} // namespace
} // namespace lumble::testing
