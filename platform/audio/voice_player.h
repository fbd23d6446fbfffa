#pragma once

#include "platform/audio/speech_synthesizer.h"
#include "platform/voice.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace lumble {

// Says voices through the desktop's sound server (or ALSA), as loud as the
// bell, on a thread and a libcanberra context of its own: a key press never
// waits for a voice, and the bell, played elsewhere, sounds over a voice
// without cutting it. Where no sound can be played, voices are silent.
class VoicePlayer {
public:
    // `speech` makes the computer voice (null: speech is silent). `problem`
    // runs on the player's thread, once for each recording that cannot be
    // played, with the file and why.
    VoicePlayer(SpeechSynthesizer* speech, std::function<void(const std::string&)> problem);
    // Stops the voice at once.
    ~VoicePlayer();
    VoicePlayer(const VoicePlayer&) = delete;
    VoicePlayer& operator=(const VoicePlayer&) = delete;

    // Returns at once; the voice playing stops and `voice` starts from its start.
    void say(const Voice& voice);
    // Returns at once; the voice playing stops.
    void stop();

private:
    void ask(std::optional<Voice> voice);
    void run(std::stop_token stop);

    SpeechSynthesizer* speech_;
    std::function<void(const std::string&)> problem_;
    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::optional<Voice> next_;
    unsigned asked_ = 0;
    // Last, so it starts after and stops before everything it uses.
    std::jthread player_;
};

} // namespace lumble
