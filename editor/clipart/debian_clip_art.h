#pragma once

#include "editor/picture_finder.h"

namespace lumble {

// Gives the finder Debian's clip art, its titles read once into the user's
// cache; without the package, the finder keeps the emoji alone.
void addDebianClipArt(PictureFinder& pictures);

} // namespace lumble
