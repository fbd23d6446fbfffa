#pragma once

#include <memory>

struct ca_context;

namespace lumble {

struct CanberraContextDeleter {
    void operator()(ca_context* context) const;
};
using CanberraContext = std::unique_ptr<ca_context, CanberraContextDeleter>;

// A libcanberra context of the program's own, connected to the desktop's sound
// server (or ALSA on a kiosk without one). Null when no backend can be opened.
// libcanberra finds its backends through libltdl, whose state is global and
// unguarded: only the sound player's thread may call this, or any of libcanberra.
CanberraContext openCanberraContext();

} // namespace lumble
