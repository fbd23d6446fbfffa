#pragma once

#include "platform/sound.h"
#include "sound/sound_player.h"
#include "sound/voice_player.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace lumble {

// The desktop's loudspeaker: the sound theme's bell for a wrong letter (the X
// bell where no sound can be played), and the words' voices, recorded or
// spoken by the computer voice, through the one sound player. This class only
// carries what the sound's threads tell back to the user-interface thread.
class DesktopSound : public Sound {
public:
    // The voices' plugin is looked for in `programFolder`.
    explicit DesktopSound(const std::filesystem::path& programFolder);
    ~DesktopSound() override;

    void beep() override;
    void say(const Voice& voice) override;
    void stopVoice() override;
    void prepare(const Voice& voice) override;
    // Plays a sound made already, in place of the voice.
    void play(std::shared_ptr<const Pcm> sound);

    // Runs on the user-interface thread, once for each recording that cannot be
    // played and each language no computer voice speaks.
    void setVoiceProblemHandler(std::function<void(const std::string&)> handler);
    // Returns at once. On the voices' thread, asks `wanted` and, when it says
    // voices will be heard, loads their libraries and readies their engines.
    void prepareVoicesIf(std::function<bool()> wanted);

private:
    // The way from the voices' thread to the user-interface thread, closed
    // before this goes: that thread may be let go still running at exit.
    struct ProblemWay {
        std::mutex mutex;
        bool open = true;
        void tell(DesktopSound* sound, const std::string& problem);
    };

    std::function<void(const std::string&)> voiceProblem_;
    std::shared_ptr<ProblemWay> problemWay_ = std::make_shared<ProblemWay>();
    SoundPlayer soundPlayer_;
    VoicePlayer voicePlayer_;
};

} // namespace lumble
