#pragma once

#include <cstdint>
#include <memory>

namespace lumble {

// A picture rendered for the screen: `height` rows of `width` pixels, the top
// row first, each pixel 0xAARRGGBB with its colour premultiplied by its alpha.
// The pixels are shared and never changed, so a copy costs no pixels.
struct Image {
    int width = 0;
    int height = 0;
    // Image pixels to each device-independent pixel.
    double devicePixelRatio = 1.0;
    // Nothing when the picture could not be rendered.
    std::shared_ptr<const std::uint32_t[]> pixels;

    bool isNull() const { return !pixels; }
};

} // namespace lumble
