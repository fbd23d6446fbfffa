/*
 * Shrinks a picture held as separate colour planes by a whole factor, averaging each factor ×
 * factor block. shrunkByBlocks walks the output rows; for each it clears one row of sums, four per
 * output pixel in red, green, blue, alpha order, lets addLine add every source line of the block
 * for every plane, then divides by the block area.
 */
#include "pictures/heif/colour_planes.h"

#include <algorithm>
#include <vector>

namespace lumble {

namespace {

// Adds one line of a plane's samples, brought to 8 bits, to the sums of the blocks they fall in.
void addLine(const ColourPlane& plane, int line, int factor, std::vector<unsigned>& sums, std::size_t channel)
{
    const std::uint8_t* start = plane.samples + static_cast<std::ptrdiff_t>(line) * plane.bytesPerLine;
    const std::size_t blocks = sums.size() / 4;
    for (std::size_t block = 0; block < blocks; ++block) {
        unsigned sum = 0;
        for (int i = 0; i < factor; ++i) {
            const std::size_t x = block * static_cast<std::size_t>(factor) + static_cast<std::size_t>(i);
            // Samples above 8 bits are shifted down to 8: a 10-bit sample of 1023 becomes 255.
            sum += plane.bits <= 8 ? start[x]
                                   : reinterpret_cast<const std::uint16_t*>(start)[x] >> (plane.bits - 8);
        }
        sums[block * 4 + channel] += sum;
    }
}

} // namespace

QImage shrunkByBlocks(std::span<const ColourPlane> planes, Size full, int factor, QImage::Format format)
{
    // Integer division drops the ragged edge: a width of 1001 with factor 4 gives 250 columns, and
    // the last source column is never read.
    QImage shrunk(full.width / factor, full.height / factor, format);
    if (shrunk.isNull())
        return {};
    const unsigned blockArea = static_cast<unsigned>(factor * factor);
    // Three planes mean no alpha, so every pixel is written fully opaque.
    const bool opaque = planes.size() < 4;
    std::vector<unsigned> sums(static_cast<std::size_t>(shrunk.width()) * 4);
    for (int y = 0; y < shrunk.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int line = y * factor; line < (y + 1) * factor; ++line)
            for (std::size_t channel = 0; channel < planes.size(); ++channel)
                addLine(planes[channel], line, factor, sums, channel);
        auto* pixels = reinterpret_cast<QRgb*>(shrunk.scanLine(y));
        for (int x = 0; x < shrunk.width(); ++x) {
            const unsigned* sum = &sums[static_cast<std::size_t>(x) * 4];
            pixels[x] = qRgba(static_cast<int>(sum[0] / blockArea), static_cast<int>(sum[1] / blockArea),
                              static_cast<int>(sum[2] / blockArea),
                              opaque ? 255 : static_cast<int>(sum[3] / blockArea));
        }
    }
    return shrunk;
}

} // namespace lumble
