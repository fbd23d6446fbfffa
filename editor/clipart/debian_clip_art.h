#pragma once

#include "editor/picture_finder.h"

namespace lumble {

// Gives the finder Debian's clip art, its titles read once into the user's
// cache; without the package, the finder keeps the emoji alone. A finder of
// another language than English needs CLDR's English annotations to tell
// which of its words the English titles can hold.
void addDebianClipArt(PictureFinder& pictures, const std::vector<EmojiAnnotation>& english = {});

} // namespace lumble
