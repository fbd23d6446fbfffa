#pragma once

#include "platform/pcm.h"

#include <optional>
#include <string>

struct cst_voice_struct;

namespace lumble {

// One of flite's speakers (its "voices"), linked into the program, at a chosen pace. A voice
// library registers one voice for the whole process, which keeps its working
// state, so every saying here takes one lock of the whole process.
class FliteSpeaker {
public:
    // A voice library's register function, such as register_cmu_us_rms.
    using Register = cst_voice_struct* (*)(const char* voxdir);

    // A stretch above 1 speaks more slowly.
    FliteSpeaker(Register voice, double durationStretch);

    // Nothing when flite says nothing.
    std::optional<Pcm> say(const std::string& text);

private:
    cst_voice_struct* voice_;
};

} // namespace lumble
