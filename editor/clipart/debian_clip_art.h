#pragma once

#include "editor/picture_finder.h"

#include <string_view>

namespace lumble {

// Gives the finder of `language` Debian's clip art, its titles read once into
// the user's cache; without the package, the finder keeps the emoji alone. In
// another language than English, CLDR's English names tell which of its words
// the English titles can hold.
void addDebianClipArt(PictureFinder& pictures, std::string_view language);

} // namespace lumble
