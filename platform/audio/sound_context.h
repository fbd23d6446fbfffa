#pragma once

#include <memory>

struct ca_context;

namespace lumble {

struct SoundContextDeleter {
    void operator()(ca_context* context) const;
};
using SoundContext = std::unique_ptr<ca_context, SoundContextDeleter>;

// A libcanberra context of the program's own, connected to the desktop's sound
// server (or ALSA on a kiosk without one). Null when no backend can be opened.
SoundContext openSoundContext();

} // namespace lumble
