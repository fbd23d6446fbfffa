#pragma once

#include "platform/audio/pcm.h"

#include <mutex>
#include <optional>
#include <string>

struct cst_voice_struct;

namespace lumble {

// One of flite's voices, linked into the program, at a chosen pace.
class FliteVoice {
public:
    // `voice` comes from the voice library's register function; a stretch
    // above 1 speaks more slowly.
    FliteVoice(cst_voice_struct* voice, double durationStretch);

    // Nothing when flite says nothing.
    std::optional<Pcm> say(const std::string& text);

private:
    std::mutex lock_; // flite keeps its working state in the voice
    cst_voice_struct* voice_;
};

} // namespace lumble
