#pragma once

#include "platform/voice.h"
#include "platform/voice_maker.h"
#include "sound/sound_player.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace lumble {

// Says the words' voices through the sound player. Each voice is made ready
// (decoded or synthesised, then levelled) on a thread of its own, which loads
// the voice maker when a voice is first needed and is the only thread that
// calls it: the decoders and speech engines behind it are owned by this
// thread. A key press never waits for a voice; a voice asked for while
// another is being made replaces it unheard.
class VoicePlayer {
public:
    // Runs on the voices' thread when a voice is first needed; null when no
    // voice can be made, and then every voice is silent.
    using MakerLoader = std::function<std::unique_ptr<VoiceMaker>()>;

    VoicePlayer(MakerLoader loadMaker, SoundPlayer& player);
    // Stops the voice at once.
    ~VoicePlayer();
    VoicePlayer(const VoicePlayer&) = delete;
    VoicePlayer& operator=(const VoicePlayer&) = delete;

    // Each returns at once. On the voices' thread, asks `wanted` and, when it
    // says voices will be heard, loads the voice maker and readies its engines
    // now, so that the first word's voice comes as quickly as the rest.
    void prepareIf(std::function<bool()> wanted);
    // Makes `voice` ready ahead, to be said soon; what plays goes on. Of the
    // voices made, only the last said and the one made ahead are kept.
    void prepare(const Voice& voice);
    // The voice playing stops and `voice` starts from its start.
    void say(const Voice& voice);
    // The voice playing stops.
    void stop();

private:
    // A voice with its sound, null when there is nothing to hear.
    struct Made {
        Voice voice;
        std::shared_ptr<const Pcm> sound;
    };

    void ask(std::optional<Voice> voice);
    void run(std::stop_token stop);
    VoiceMaker* maker();
    Made make(const Voice& voice);
    std::shared_ptr<const Pcm> soundOf(const Voice& voice);
    void makeAhead(const Voice& voice);

    MakerLoader loadMaker_;
    SoundPlayer& player_;
    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::optional<Voice> next_;
    unsigned asked_ = 0;
    std::function<bool()> prepareIf_;
    std::optional<Voice> upcoming_;
    // Only on the voices' thread: the maker, the voice said last (for a press
    // that says it again) and the one made ahead.
    std::optional<std::unique_ptr<VoiceMaker>> maker_;
    std::optional<Made> current_;
    std::optional<Made> ahead_;
    // Last, so it starts after and stops before everything it uses.
    std::jthread thread_;
};

} // namespace lumble
