#pragma once

#include "platform/speech_synthesizer.h"
#include "platform/voice.h"
#include "sound/sound_player.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

namespace lumble {

// Makes each voice ready to be heard, a recording decoded or the computer's
// speech synthesised, then made as loud as the bell, on a thread of its own
// that owns the decoders and speech engines, and hands it to the sound
// player. A key press never waits for a voice; a voice asked for while
// another is being made replaces it unheard.
class VoicePlayer {
public:
    // `speech` makes the computer voice (null: speech is silent). `problem`
    // runs on the voices' thread, once for each recording that cannot be
    // played, with the file and why.
    VoicePlayer(SpeechSynthesizer* speech, SoundPlayer& player,
                std::function<void(const std::string&)> problem);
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
    std::shared_ptr<const Pcm> soundOf(const Voice& voice);

    SpeechSynthesizer* speech_;
    SoundPlayer& player_;
    std::function<void(const std::string&)> problem_;
    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::optional<Voice> next_;
    unsigned asked_ = 0;
    // Only on the voices' thread: the recordings already reported.
    std::set<std::filesystem::path> reported_;
    // Last, so it starts after and stops before everything it uses.
    std::jthread maker_;
};

} // namespace lumble
