#pragma once

#include "platform/qt/alert_sound.h"
#include "platform/sound.h"

namespace lumble {

// The desktop's loudspeaker: the sound theme's bell for a wrong letter (the X
// bell where no sound can be played).
class DesktopSound : public Sound {
public:
    DesktopSound();

    void beep() override;
    void say(const Voice& voice) override;
    void stopVoice() override;

private:
    AlertSound alertSound_;
};

} // namespace lumble
