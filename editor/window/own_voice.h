#pragma once

#include "platform/pcm.h"

#include <optional>

namespace lumble {

// The adult's recording as the game plays a phone memo: from its first sound
// of speech to its last, at the voices' loudness; nothing when no speech was heard.
std::optional<Pcm> ownVoice(Pcm recorded);

} // namespace lumble
