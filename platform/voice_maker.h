#pragma once

#include "platform/pcm.h"
#include "platform/voice.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lumble {

// Makes a word's voice ready for the loudspeaker: its recording decoded, or the
// computer's speech synthesised, then made as loud as the bell. Called from one
// thread alone, which owns the decoders and speech engines behind it.
class VoiceMaker {
public:
    virtual ~VoiceMaker() = default;
    // Readies the engines, so that the first word is as quick as the rest.
    virtual void prepare() = 0;
    // Nothing when there is nothing to hear.
    virtual std::optional<Pcm> make(const Voice& voice) = 0;
};

// Tells the adult, in one line, about a voice that cannot be made as asked.
using VoiceProblemReport = std::function<void(const std::string&)>;

} // namespace lumble
