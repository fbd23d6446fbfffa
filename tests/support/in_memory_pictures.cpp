/*
 * Renders the test picture at the target size scaled by the device pixel ratio, one colour on the
 * left half of each row and the other on the right.
 */
#include "support/in_memory_pictures.h"

#include <cmath>

namespace lumble::testing {

Image InMemoryPicture::render(Size target, double devicePixelRatio)
{
    const int width = static_cast<int>(std::lround(target.width * devicePixelRatio));
    const int height = static_cast<int>(std::lround(target.height * devicePixelRatio));
    auto pixels = std::make_shared<std::uint32_t[]>(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // With an odd width the middle column is left: width 5 gives 2*2 = 4 < 5 for column 2, so
        // columns 0 to 2 are left and 3 to 4 right.
        for (int column = 0; column < width; ++column)
            pixels[static_cast<std::size_t>(row) * width + column] = 2 * column < width ? left : right;
    }
    return {width, height, devicePixelRatio, std::move(pixels)};
}

} // namespace lumble::testing
