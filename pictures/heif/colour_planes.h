#pragma once

#include "platform/geometry.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace lumble {

// One channel of a decoded picture kept plane by plane: red, green, blue or
// alpha, a sample a pixel of 8 bits, or of 9 to 16 bits held in two bytes.
struct ColourPlane {
    const std::uint8_t* samples;
    int bytesPerLine;
    int bits;
};

// The picture `full` pixels large whose red, green, blue and optionally alpha
// planes are given, made `factor` times smaller each way: each pixel is the
// mean of a factor × factor block (a ragged edge is left out). Shrinking from
// the planes keeps a full-size copy of the picture out of memory.
QImage shrunkByBlocks(std::span<const ColourPlane> planes, Size full, int factor, QImage::Format format);

} // namespace lumble
