#pragma once

#include "platform/pcm.h"
#include "platform/voice.h"

#include <optional>

namespace lumble {

// Turns the computer voice's words into sound. Called on the voice's own
// thread, never on the one that handles keys.
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;
    // Readies the engines on the voice's thread before the first word, so
    // that the program starts at once and the first word is as quick as the rest.
    virtual void prepare() {}
    // Nothing when the speech cannot be made at all.
    virtual std::optional<Pcm> synthesize(const Speech& speech) = 0;
};

} // namespace lumble
