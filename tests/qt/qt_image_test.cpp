/*
 * Checks that fromQImage and toQImage pass pixels between QImage and the program's Image: the
 * buffer is shared rather than copied when its layout allows, the device pixel ratio carries
 * across, row padding is dropped, and pixels stay alive after the source image is gone. A null
 * image maps to a null one both ways.
 */
#include "pictures/qt_image.h"

#include <QColor>

#include <gtest/gtest.h>

#include <vector>

namespace lumble {
namespace {

TEST(QtImage, PixelsCrossTheSeamBothWaysWithoutACopy)
{
    QImage decoded(30, 20, QImage::Format_ARGB32_Premultiplied);
    decoded.fill(QColor(10, 200, 30));
    decoded.setPixel(29, 19, qRgb(250, 0, 0));
    const uchar* pixels = decoded.constBits();

    Image image = fromQImage(decoded);
    image.devicePixelRatio = 1.5;
    ASSERT_FALSE(image.isNull());
    // The Image's pixel pointer is the QImage's own buffer, and toQImage hands that same buffer
    // back.
    EXPECT_EQ(reinterpret_cast<const uchar*>(image.pixels.get()), pixels);
    EXPECT_EQ(image.pixels[0], qRgb(10, 200, 30));
    EXPECT_EQ(image.pixels[30 * 20 - 1], qRgb(250, 0, 0));

    const QImage shown = toQImage(image);
    EXPECT_EQ(shown.constBits(), pixels);
    EXPECT_EQ(shown.size(), QSize(30, 20));
    EXPECT_EQ(shown.devicePixelRatio(), 1.5);
    EXPECT_EQ(shown, decoded);
}

TEST(QtImage, PixelsOfAnyFormatOutliveTheImagesTheyCameFrom)
{
    QImage shown;
    {
        QImage decoded(4, 3, QImage::Format_RGB32);
        decoded.fill(QColor(0, 0, 255));
        // decoded ends with the block, so its pixels must be held first by the Image and then by
        // shown.
        shown = toQImage(fromQImage(std::move(decoded)));
    }
    EXPECT_EQ(shown.pixel(3, 2), qRgb(0, 0, 255));
}

TEST(QtImage, RowsPaddedInSomeoneElsesBufferArriveWhole)
{
    // Three pixels a row in a buffer of four pixels a row.
    std::vector<QRgb> buffer(4 * 2, qRgb(0, 0, 0));
    buffer[0] = qRgb(255, 0, 0);
    // buffer[4 + 2] is row 1, column 2; packed three to a row it becomes pixels[5], and pixels[3],
    // row 1's first pixel, comes from buffer[4], not from the padding at buffer[3].
    buffer[4 + 2] = qRgb(0, 0, 255);
    const QImage padded(reinterpret_cast<const uchar*>(buffer.data()), 3, 2, 4 * sizeof(QRgb),
                        QImage::Format_ARGB32_Premultiplied);
    const Image image = fromQImage(padded);
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels[0], qRgb(255, 0, 0));
    EXPECT_EQ(image.pixels[3], qRgb(0, 0, 0));
    EXPECT_EQ(image.pixels[5], qRgb(0, 0, 255));
}

TEST(QtImage, NothingRenderedStaysNothing)
{
    EXPECT_TRUE(fromQImage(QImage()).isNull());
    EXPECT_TRUE(toQImage(Image{}).isNull());
}

} // namespace
} // namespace lumble
