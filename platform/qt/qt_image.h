#pragma once

#include "platform/image.h"

#include <QImage>

namespace lumble {

// Where the game's images meet Qt's. Neither way copies the pixels: an Image
// keeps the QImage it came from alive, and a QImage made from an Image keeps
// the Image's pixels alive, so a decoded picture reaches the screen as decoded.

// A null image gives a null Image.
Image fromQImage(QImage image);

QImage toQImage(const Image& image);

} // namespace lumble
