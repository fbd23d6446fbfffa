#pragma once

#include "platform/voice.h"
#include "platform/voice_maker.h"
#include "sound/sound_player.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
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
    // voice can be made, and then every voice is silent. The voices' thread may
    // outlive the player (see the destructor): the loader, and what it gives
    // the maker, must own or share whatever they use.
    using MakerLoader = std::function<std::unique_ptr<VoiceMaker>()>;

    VoicePlayer(MakerLoader loadMaker, SoundPlayer& player);
    // Stops the voice at once and gives the voices' thread `quitWait` to end;
    // a thread still listing or decoding from a hung share is let go, and it
    // never reaches the sound player again.
    ~VoicePlayer();
    VoicePlayer(const VoicePlayer&) = delete;
    VoicePlayer& operator=(const VoicePlayer&) = delete;

    static constexpr std::chrono::milliseconds quitWait{500};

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

    struct Shared;

private:
    void ask(std::optional<Voice> voice);

    // Everything the voices' thread uses, shared with it so that it may outlive the player.
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace lumble
