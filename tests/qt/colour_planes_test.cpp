/*
 * Checks shrunkByBlocks against means worked out by hand: it averages each factor × factor block
 * of a set of colour planes into one pixel of a QImage. OwnedPlane lays sample values out as a
 * decoder leaves them and hands out a ColourPlane that points into its own bytes. Each OwnedPlane
 * must therefore outlive the call that reads its plane. Planes go in red, green, blue order, with
 * alpha fourth for a format that has one.
 */
#include "pictures/heif/colour_planes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace lumble::testing {
namespace {

// A plane `width` samples wide from `values`, line by line, with two spare
// bytes at each line's end as decoders leave them.
struct OwnedPlane {
    OwnedPlane(int width, int bits, const std::vector<int>& values) : bits_(bits)
    {
        // Samples of more than eight bits take two bytes each, copied in the machine's own byte
        // order.
        const int sampleBytes = bits > 8 ? 2 : 1;
        // For example, five 8-bit samples make lines of 7 bytes, and five 10-bit ones lines of 12.
        bytesPerLine_ = width * sampleBytes + 2;
        const int lines = static_cast<int>(values.size()) / width;
        // The two spare bytes of each line are never written below, so they keep 0xEE.
        bytes_.assign(static_cast<std::size_t>(bytesPerLine_ * lines), 0xEE);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto line = static_cast<int>(i) / width;
            const auto x = static_cast<int>(i) % width;
            auto* at = &bytes_[static_cast<std::size_t>(line * bytesPerLine_ + x * sampleBytes)];
            if (sampleBytes == 1) {
                *at = static_cast<std::uint8_t>(values[i]);
            } else {
                const auto wide = static_cast<std::uint16_t>(values[i]);
                std::memcpy(at, &wide, sizeof wide);
            }
        }
    }
    // The view shares bytes_, so it is valid only while this OwnedPlane lives.
    ColourPlane plane() const { return {bytes_.data(), bytesPerLine_, bits_}; }

private:
    std::vector<std::uint8_t> bytes_;
    int bytesPerLine_ = 0;
    int bits_;
};

// 5 / 2 and 3 / 2 round down, so the output is 2 × 1. Red's first block (0, 100, 20, 80) has mean
// 50 and its second (200, 40, 60, 60) mean 90. Blue's blocks are all 255 and all 0, so counting
// any dropped edge sample would change them.
TEST(ColourPlanes, EachPixelIsTheMeanOfItsBlock)
{
    // 5 × 3 samples, shrunk by 2: the fifth column and the third line are a ragged edge.
    const OwnedPlane red(5, 8, {0, 100, 200, 40, 255, 20, 80, 60, 60, 255, 255, 255, 255, 255, 255});
    const OwnedPlane green(5, 8, std::vector<int>(15, 30));
    const OwnedPlane blue(5, 8, {255, 255, 0, 0, 9, 255, 255, 0, 0, 9, 9, 9, 9, 9, 9});
    const ColourPlane planes[] = {red.plane(), green.plane(), blue.plane()};
    const QImage shrunk = shrunkByBlocks(planes, {5, 3}, 2, QImage::Format_RGB32);
    ASSERT_EQ(shrunk.size(), QSize(2, 1));
    EXPECT_EQ(shrunk.pixel(0, 0), qRgb(50, 30, 255));
    EXPECT_EQ(shrunk.pixel(1, 0), qRgb(90, 30, 0));
}

// Green's block is 100, 100, 0, 0 in eight bits, mean 50. Alpha's 255, 255, 0, 0 has mean 127.5,
// expected as 127.
TEST(ColourPlanes, DeepSamplesAndAlphaAreBroughtToEightBits)
{
    // Ten bits a sample: 1020 is 255, 400 is 100.
    const OwnedPlane red(2, 10, {1020, 1020, 1020, 1020});
    const OwnedPlane green(2, 10, {400, 400, 0, 0});
    const OwnedPlane blue(2, 10, {0, 0, 0, 0});
    const OwnedPlane alpha(2, 10, {1020, 1020, 0, 0});
    const ColourPlane planes[] = {red.plane(), green.plane(), blue.plane(), alpha.plane()};
    const QImage shrunk = shrunkByBlocks(planes, {2, 2}, 2, QImage::Format_ARGB32);
    ASSERT_EQ(shrunk.size(), QSize(1, 1));
    EXPECT_EQ(shrunk.pixel(0, 0), qRgba(255, 50, 0, 127));
}

// With factor 1 each block is a single sample, so every output pixel equals its input samples.
TEST(ColourPlanes, FactorOneKeepsEveryPixel)
{
    const OwnedPlane red(2, 8, {1, 2, 3, 4});
    const OwnedPlane green(2, 8, {5, 6, 7, 8});
    const OwnedPlane blue(2, 8, {9, 10, 11, 12});
    const ColourPlane planes[] = {red.plane(), green.plane(), blue.plane()};
    const QImage same = shrunkByBlocks(planes, {2, 2}, 1, QImage::Format_RGB32);
    ASSERT_EQ(same.size(), QSize(2, 2));
    EXPECT_EQ(same.pixel(0, 0), qRgb(1, 5, 9));
    EXPECT_EQ(same.pixel(1, 1), qRgb(4, 8, 12));
}

} // namespace
} // namespace lumble::testing
