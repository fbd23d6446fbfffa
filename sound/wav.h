#pragma once

#include "platform/pcm.h"

#include <cstdint>
#include <vector>

namespace lumble {

// The sound as a WAV file of 16-bit samples, the one kind every player of
// libcanberra's reads.
std::vector<std::uint8_t> wavBytes(const Pcm& pcm);

} // namespace lumble
