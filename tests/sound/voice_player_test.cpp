#include "sound/voice_player.h"

#include "sound/no_sound_backend.h"
#include "sound/word_voices.h"

#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace lumble::testing {
namespace {

using namespace std::chrono_literals;

// What the player's thread tells the test: each report and each speech asked for, with the thread.
class Heard {
public:
    void add(const std::string& what)
    {
        {
            std::lock_guard lock(mutex_);
            heard_.push_back(what);
            threads_.push_back(std::this_thread::get_id());
        }
        changed_.notify_all();
    }
    // Everything heard once `count` things are (a guard against a hang, not a timed expectation).
    std::vector<std::string> waitFor(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 30s, [&] { return heard_.size() >= count; });
        return heard_;
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> heard_;
    std::vector<std::thread::id> threads_;
};

// Makes no sound; says which words it was asked for, and can hold the player's thread until released.
class FakeSpeech : public SpeechSynthesizer {
public:
    explicit FakeSpeech(Heard& heard) : heard_(heard) {}
    std::optional<Pcm> synthesize(const Speech& speech) override
    {
        heard_.add("speech " + speech.language + " " + speech.word + " / " + speech.phrase);
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return !holding_; });
        return std::nullopt;
    }
    void hold() { holding_ = true; }
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }

private:
    Heard& heard_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
};

// The voices where no sound can be played: what is made and reported is still seen.
class VoicesWithoutSound : public NoSoundBackend {
protected:
    TempLibrary folder_;
    Heard heard_;
    FakeSpeech speech_{heard_};
    SoundPlayer sound_{[] {}};
};

TEST_F(VoicesWithoutSound, EachRecordingThatCannotBePlayedIsReportedOnceWithItsFileAndWhy)
{
    const auto text = folder_.addFile("cat.m4a", "a word, not a sound");
    const auto missing = folder_.root() / "dog.m4a";
    VoicePlayer player(wordVoices(&speech_, [&](const std::string& problem) { heard_.add(problem); }),
                       sound_);
    player.say(Recording{text});
    heard_.waitFor(1);
    player.say(Speech{"en", "cat", ""});
    heard_.waitFor(2);
    // Said again after another voice, it is read again, but not reported again.
    player.say(Recording{text});
    std::this_thread::sleep_for(100ms); // lets it be read before the next voice replaces it
    player.say(Recording{missing});
    const auto heard = heard_.waitFor(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  "recording not played (not a sound recording): " + text.string(),
                  "speech en cat / ",
                  "recording not played (cannot be read: no such file or directory): " + missing.string(),
              }));
    for (const auto& thread : heard_.threads())
        EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(VoicesWithoutSound, SayAndStopReturnWhileAVoiceIsBeingMade)
{
    VoicePlayer player(wordVoices(&speech_, [&](const std::string& problem) { heard_.add(problem); }),
                       sound_);
    speech_.hold();
    player.say(Speech{"fr", "chat", "le chat dort"});
    heard_.waitFor(1);
    // The player's thread is held inside the speech engine: these would wait forever if they waited for it.
    player.say(Speech{"fr", "chien", ""});
    player.stop();
    player.say(Speech{"fr", "loup", ""});
    speech_.release();
    // Voices replaced before their turn are never made.
    EXPECT_EQ(heard_.waitFor(2),
              (std::vector<std::string>{"speech fr chat / le chat dort", "speech fr loup / "}));
}

TEST_F(VoicesWithoutSound, AVoiceSaidAgainIsNotMadeAgain)
{
    VoicePlayer player(wordVoices(&speech_, [&](const std::string& problem) { heard_.add(problem); }),
                       sound_);
    player.say(Speech{"en", "cat", ""});
    heard_.waitFor(1);
    player.say(Speech{"en", "cat", ""});
    std::this_thread::sleep_for(100ms); // lets it be handled before the next voice replaces it
    player.say(Speech{"en", "dog", ""});
    EXPECT_EQ(heard_.waitFor(2), (std::vector<std::string>{"speech en cat / ", "speech en dog / "}));
}

TEST_F(VoicesWithoutSound, AVoiceMadeAheadIsSaidWithoutBeingMadeAgain)
{
    VoicePlayer player(wordVoices(&speech_, [&](const std::string& problem) { heard_.add(problem); }),
                       sound_);
    player.say(Speech{"en", "cat", ""});
    player.prepare(Speech{"en", "dog", ""});
    heard_.waitFor(2);
    player.say(Speech{"en", "dog", ""});
    std::this_thread::sleep_for(100ms); // lets it be handled before the next voice replaces it
    player.say(Speech{"en", "hen", ""});
    EXPECT_EQ(heard_.waitFor(3),
              (std::vector<std::string>{"speech en cat / ", "speech en dog / ", "speech en hen / "}));
}

TEST_F(VoicesWithoutSound, WithoutASpeechEngineSpeechIsSilentAndNothingIsReported)
{
    const auto text = folder_.addFile("cat.m4a", "a word, not a sound");
    VoicePlayer player(wordVoices(nullptr, [&](const std::string& problem) { heard_.add(problem); }), sound_);
    player.say(Speech{"en", "cat", ""});
    std::this_thread::sleep_for(100ms); // lets it be tried before the next voice replaces it
    player.say(Recording{text});
    EXPECT_EQ(heard_.waitFor(1),
              std::vector<std::string>{"recording not played (not a sound recording): " + text.string()});
}

} // namespace
} // namespace lumble::testing
