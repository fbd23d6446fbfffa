/*
 * Trims a recording to its speech and evens its loudness, giving nothing when no speech was heard.
 */
#include "editor/window/own_voice.h"

#include "recordings/loudness.h"
#include "recordings/speech_span.h"

namespace lumble {

std::optional<Pcm> ownVoice(Pcm recorded)
{
    if (!keepSpeech(recorded) || !loudness(recorded))
        return std::nullopt;
    normaliseLoudness(recorded);
    return recorded;
}

} // namespace lumble
