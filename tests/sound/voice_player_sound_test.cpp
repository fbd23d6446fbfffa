/*
 * Runs a private PulseAudio server with one null sink and records that sink's monitor into a raw
 * file with parecord. Each test judges what was heard from the file's last 0.4 s: whether a given
 * pitch is loud enough, or whether there is silence. Child starts and ends the server and the
 * recorder, eventually polls for up to 15 s, and ScopedEnvironment restores a variable it changed.
 * The tests check that voices are brought to voiceLoudness, replaced and stopped, that a voice
 * ends with its player, and that a bell failing to play leaves a voice playing.
 */
#include "sound/voice_player.h"

#include "sound/word_voices.h"

#include "recordings/loudness.h"

#include "audio/tones.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

// posix_spawnp is given the test's own environment, so the children see the PULSE_SERVER, HOME and
// XDG_RUNTIME_DIR set in SetUp.
extern char** environ;

namespace lumble::testing {
namespace {

using namespace std::chrono_literals;

// At 16000 samples a second, a judged block is 6400 samples.
constexpr int recordRate = 16000;
// Each judgement is on the last 0.4 s heard, one loudness block.
constexpr std::size_t judged = recordRate * 4 / 10;

// A program started for the test and ended with it.
class Child {
public:
    // The arguments are taken by value because argv needs non-const char pointers into their
    // storage, which lives until the spawn is done.
    Child(std::vector<std::string> arguments, const std::filesystem::path& output = "/dev/null")
    {
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input is read from /dev/null, standard output goes to output (the recording,
        // for parecord) and standard error is discarded.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // If the spawn fails, pid_ stays -1, so the destructor neither signals nor waits.
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting after SIGTERM reaps the child, so the test does not end while it is still
            // running.
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

private:
    pid_t pid_ = -1;
};

// Waits for `done`, at most long enough to tell a hang from a slow machine.
bool eventually(const std::function<bool()>& done)
{
    // Checks every 50 ms, up to 300 times.
    for (auto waited = 0ms; waited < 15s; waited += 50ms) {
        if (done())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// A PulseAudio server of the test's own with one null sink, whose monitor is
// recorded into a file, as the end-to-end tests hear the bell.
class SoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without both tools the whole fixture is skipped.
        if (std::system("command -v pulseaudio parecord >/dev/null") != 0)
            GTEST_SKIP() << "no pulseaudio or parecord";
        const std::string folder = folder_.root().string();
        // The server's socket, home and runtime folder all lie in the temporary folder, so the
        // test's server stays apart from any other on the machine.
        setenv("PULSE_SERVER", ("unix:" + folder + "/native").c_str(), 1);
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        // The server runs in the foreground so that Child can end it. -n loads no default
        // configuration, leaving just the null sink named lumble and an anonymous unix socket.
        server_ = std::make_unique<Child>(std::vector<std::string>{
            "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "-n",
            "--load=module-null-sink sink_name=lumble",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/native"});
        // parecord is only started once pactl can reach the server.
        ASSERT_TRUE(eventually([] { return std::system("pactl info >/dev/null 2>&1") == 0; }));
        // Records the sink's monitor as raw signed 16-bit little-endian mono at recordRate, with
        // 20 ms latency, into recording().
        recorder_ = std::make_unique<Child>(std::vector<std::string>{"parecord", "--device=lumble.monitor",
                                                                     "--raw", "--format=s16le",
                                                                     "--rate=" + std::to_string(recordRate),
                                                                     "--channels=1", "--latency-msec=20"},
                                            recording());
    }
    void TearDown() override
    {
        // The recorder is stopped before the server it records from.
        recorder_.reset();
        server_.reset();
        unsetenv("PULSE_SERVER");
    }

    std::filesystem::path recording() const { return folder_.root() / "heard.raw"; }

    // The last `wanted` samples recorded.
    Pcm lastHeard(std::size_t wanted) const
    {
        std::ifstream in(recording(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        // Two bytes make a sample, and an odd last byte is ignored. If fewer samples than wanted
        // exist, all of them are returned.
        const std::size_t count = bytes.size() / 2;
        wanted = std::min(count, wanted);
        Pcm pcm{recordRate, {}};
        for (std::size_t i = count - wanted; i < count; ++i) {
            std::int16_t sample = 0;
            std::memcpy(&sample, bytes.data() + 2 * i, 2);
            // Dividing by 32768 maps the 16-bit range to [-1, 1).
            pcm.samples.push_back(sample / 32768.0f);
        }
        return pcm;
    }
    bool hearing(double hertz) const
    {
        const Pcm heard = lastHeard(judged);
        // Needs a full block, some loudness, and a pitch within 2%: for 440 Hz, anything from
        // 431.2 to 448.8 Hz.
        return heard.samples.size() == judged && loudness(heard) &&
               std::abs(pitch(heard) - hertz) < hertz * 0.02;
    }
    bool silent() const
    {
        const Pcm heard = lastHeard(judged);
        // Silent means a full block with no loudness, so a recording still too short is never
        // taken for silence.
        return heard.samples.size() == judged && !loudness(heard);
    }
    std::filesystem::path tone(double hertz, double dbfs)
    {
        const auto file = folder_.root() / ("tone" + std::to_string(hertz));
        // Each tone file is named after its frequency in the temporary folder and encoded as
        // m4a_aac at the given dBFS.
        makeTone(file, soundFormat("m4a_aac"), hertz, 10.0, dbfs, 0.5);
        return file;
    }

    TempLibrary folder_;
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> recorder_;
    // A shared player whose failure callback does nothing. Its VoicePlayers in the tests are built
    // on it.
    SoundPlayer sound_{[] {}};
};

TEST_F(SoundServer, AVoiceIsHeardAtTheBellsLoudnessReplacedFromItsStartAndStopped)
{
    const auto whisper = tone(440, -40);
    // The two tones differ by 37 dB, yet both must come out near voiceLoudness.
    const auto shout = tone(660, -3);
    std::vector<std::string> problems;
    VoicePlayer player(wordVoices(nullptr, [&](const std::string& problem) { problems.push_back(problem); }),
                       sound_);
    // Starts from silence, so nothing left over is judged.
    ASSERT_TRUE(eventually([&] { return silent(); }));

    player.say(Recording{whisper});
    ASSERT_TRUE(eventually([&] { return hearing(440); })) << "the whisper was not heard";
    std::this_thread::sleep_for(1s);
    // One second after the whisper is heard, 0.8 s of it is measured.
    const auto whispered = loudness(lastHeard(2 * judged));
    player.say(Recording{shout});
    // Hearing 660 Hz as the last block shows the shout took the whisper's place.
    ASSERT_TRUE(eventually([&] { return hearing(660); })) << "the shout did not replace the whisper";
    std::this_thread::sleep_for(1s);
    const auto shouted = loudness(lastHeard(2 * judged));
    ASSERT_TRUE(whispered && shouted);
    // Within 3 dB of voiceLoudness.
    EXPECT_NEAR(*whispered, voiceLoudness, 3.0);
    EXPECT_NEAR(*shouted, voiceLoudness, 3.0);

    player.stop();
    EXPECT_TRUE(eventually([&] { return silent(); })) << "still heard after stop";
    EXPECT_TRUE(problems.empty());
}

TEST_F(SoundServer, AVoiceStopsWithThePlayer)
{
    const auto voice = tone(550, -10);
    {
        VoicePlayer player(wordVoices(nullptr, [](const std::string&) {}), sound_);
        player.say(Recording{voice});
        // Leaving the block destroys the player while the voice is still heard.
        ASSERT_TRUE(eventually([&] { return hearing(550); }));
    }
    EXPECT_TRUE(eventually([&] { return silent(); })) << "still heard after the player was gone";
}

// A variable of the environment set while the object lives, as it was after, however the test ends.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        // Keeps the earlier value, if there was one, so the destructor can set it back or unset
        // it.
        if (const char* before = std::getenv(name))
            before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not owned: the name must outlive the object, as the string literal used here does.
    const char* name_;
    std::optional<std::string> before_;
};

// A bell the sound theme lacks fails alone: the voice it was to sound over plays on.
TEST_F(SoundServer, ABellMissingFromTheThemeLeavesTheVoicePlaying)
{
    const auto voice = tone(440, -10);
    const auto noThemes = folder_.root() / "no-themes";
    std::filesystem::create_directory(noThemes);
    // XDG_DATA_DIRS points at an empty folder, so the theme holding the bell sound is not found.
    const ScopedEnvironment themes("XDG_DATA_DIRS", noThemes.string());
    std::atomic<int> unheard = 0;
    {
        SoundPlayer sound([&] { ++unheard; });
        VoicePlayer player(wordVoices(nullptr, [](const std::string&) {}), sound);
        player.say(Recording{voice});
        ASSERT_TRUE(eventually([&] { return hearing(440); }));
        sound.ringBell();
        // Waits for the bell's failure to be reported.
        ASSERT_TRUE(eventually([&] { return unheard > 0; }));
        // Long enough that what is judged was all heard after the bell failed.
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(hearing(440)) << "the failed bell cut the voice";
        // The one bell is reported as failed exactly once.
        EXPECT_EQ(unheard, 1);
    }
}

} // namespace
} // namespace lumble::testing
