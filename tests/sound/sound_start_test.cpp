#include "sound/sound_player.h"
#include "sound/voice_player.h"

#include "sound/word_voices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace lumble::testing {
namespace {

using namespace std::chrono_literals;

// The program asks for its first sounds as it starts: a bell, a voice being
// made and a voice played, from different threads at once. Two threads
// opening libcanberra at once once crashed it inside the loading of its
// drivers; the race detector's build sees such a race at once.
TEST(SoundStart, TheBellAndTheVoicesAskedForAtOnceStartEveryTime)
{
    constexpr int starts = 40;
    const auto tone = std::make_shared<const Pcm>(Pcm{48000, std::vector<float>(4800, 0.25f)});
    for (int start = 0; start < starts; ++start) {
        std::atomic<int> problems = 0;
        {
            SoundPlayer sound([] {});
            VoicePlayer voices(wordVoices(nullptr, [&](const std::string&) { ++problems; }), sound);
            std::jthread bell([&] { sound.ringBell(); });
            sound.playVoice(tone);
            voices.say(Recording{"/nonexistent/lumble/cat.m4a"});
            for (auto waited = 0ms; problems == 0 && waited < 10s; waited += 5ms)
                std::this_thread::sleep_for(5ms);
        }
        ASSERT_EQ(problems, 1) << "start " << start << ": the missing recording was not reported once";
    }
}

} // namespace
} // namespace lumble::testing
