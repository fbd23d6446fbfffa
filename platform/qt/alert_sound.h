#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace lumble {

// The desktop's alert sound: the sound theme's window-system bell through
// libcanberra, which reaches PulseAudio and PipeWire through the sound server
// and a kiosk without one through ALSA. The sounds are played on a thread of
// their own, so a key press never waits for the sound server.
class AlertSound {
public:
    // `unheard` runs on the sound's thread, once for every sound that could not be played.
    explicit AlertSound(std::function<void()> unheard);
    ~AlertSound();
    AlertSound(const AlertSound&) = delete;
    AlertSound& operator=(const AlertSound&) = delete;

    // Returns at once; the sound starts on the sound's thread.
    void play();

private:
    void run(std::stop_token stop);

    std::function<void()> unheard_;
    std::mutex mutex_;
    std::condition_variable_any requested_;
    int pending_ = 0;
    // Last, so it starts after and stops before everything it uses.
    std::jthread player_;
};

} // namespace lumble
