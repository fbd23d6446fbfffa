#pragma once

#include "platform/voice.h"

namespace lumble {

// What the game asks of the loudspeaker. Every call returns at once: a key
// press never waits for a sound.
class Sound {
public:
    virtual ~Sound() = default;
    // The bell of a wrong letter, heard over any voice.
    virtual void beep() = 0;
    // Stops the voice that is playing, if any, and says `voice` from its start.
    virtual void say(const Voice& voice) = 0;
    // Stops the voice that is playing, if any.
    virtual void stopVoice() = 0;
    // Readies `voice` in the background, to be said soon; what plays goes on.
    virtual void prepare(const Voice& voice) = 0;
};

} // namespace lumble
