#pragma once

#include "platform/pcm.h"

namespace lumble {

// The sound without the quiet an engine leaves before and after speaking, so
// that the word is heard as soon as it plays and a pause lasts what we ask.
Pcm withoutSilentEnds(Pcm sound);

// `first`, then `seconds` of silence, then `second`, both at first's rate.
Pcm joinedWithPause(Pcm first, const Pcm& second, double seconds);

} // namespace lumble
