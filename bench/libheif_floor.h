#pragma once

namespace lumble::bench {

// libheif's own decode of a HEIF or AVIF file's primary image into RGB, and
// nothing else: the floor the game's picture path is measured against.
void decodeWithLibheif(const char* path);

} // namespace lumble::bench
