#pragma once

#include "platform/image.h"

#include <QImage>

namespace lumble {

// Where the game's images meet Qt's. A decoded picture crosses either way
// without a copy of its pixels: an Image keeps the QImage it came from alive,
// and a QImage made from an Image keeps the Image's pixels alive.

// Converted first when of another format or padded rows; a null image gives a null Image.
Image fromQImage(QImage image);

QImage toQImage(const Image& image);

} // namespace lumble
