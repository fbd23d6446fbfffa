#pragma once

#include "platform/audio/voice_player.h"
#include "platform/qt/alert_sound.h"
#include "platform/sound.h"

#include <functional>
#include <string>

namespace lumble {

// The desktop's loudspeaker: the sound theme's bell for a wrong letter (the X
// bell where no sound can be played), and the words' voices over their own
// player, so the bell sounds over a voice without cutting it.
class DesktopSound : public Sound {
public:
    // `speech` makes the computer voice (null: only recordings are said).
    explicit DesktopSound(SpeechSynthesizer* speech = nullptr);

    void beep() override;
    void say(const Voice& voice) override;
    void stopVoice() override;

    // Runs on the user-interface thread, once for each recording that cannot be played.
    void setVoiceProblemHandler(std::function<void(const std::string&)> handler);

private:
    std::function<void(const std::string&)> voiceProblem_;
    AlertSound alertSound_;
    VoicePlayer voicePlayer_;
};

} // namespace lumble
