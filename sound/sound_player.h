#pragma once

#include "platform/pcm.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace lumble {

// The program's one way to the loudspeaker: the desktop's bell (the sound
// theme's, through the sound server, or ALSA on a kiosk without one) and the
// words' voices, on one thread and one libcanberra context of its own. That
// thread owns libcanberra: no other thread ever calls it, since its driver
// loading is not safe from two threads at once. A key press never waits for
// it, and the bell sounds over a voice without cutting it.
class SoundPlayer {
public:
    // `bellUnheard` runs on the player's thread each time the bell could not be
    // played. Bells asked for while the player is busy ring, or fail, as one.
    explicit SoundPlayer(std::function<void()> bellUnheard);
    // Stops the voice at once; the bells already asked for are still tried.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Each returns at once and is heard from the player's thread.
    void ringBell();
    // The voice playing stops and `voice` plays from its start.
    void playVoice(std::shared_ptr<const Pcm> voice);
    void stopVoice();

private:
    void ask(std::shared_ptr<const Pcm> voice);
    void run(std::stop_token stop);

    std::function<void()> bellUnheard_;
    std::mutex mutex_;
    std::condition_variable_any requested_;
    bool bellAsked_ = false;
    // The voice to play next, when it changed since the last turn; null for silence.
    std::optional<std::shared_ptr<const Pcm>> nextVoice_;
    // Last, so it starts after and stops before everything it uses.
    std::jthread player_;
};

} // namespace lumble
