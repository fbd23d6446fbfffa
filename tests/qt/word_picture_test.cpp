/*
 * Checks WordPicture::open against files in a temporary folder. Each common format, including a
 * hand-written one-pixel GIF, opens with its true size and renders to a 32-bit image of the size
 * asked, and at a device pixel ratio when one is asked. Empty, non-picture and truncated files, a
 * folder and a missing path are refused. Each case writes its bytes with addFile and opens them
 * through a FolderEntry of that path and name.
 */
#include "pictures/qt_image.h"
#include "pictures/word_picture.h"
#include "qt/picture_bytes.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble::testing {
namespace {

struct FormatCase {
    const char* name;
    std::string bytes;
    Size size;
};

// A GIF of one pixel, written out by hand: Qt reads GIF but does not write it.
std::string onePixelGif()
{
    static constexpr char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                  ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // sizeof counts the array's closing zero, which is not part of the GIF, hence the minus one;
    // passing the length keeps the zero bytes inside the data.
    return std::string(gif, sizeof gif - 1);
}

std::vector<FormatCase> formatCases()
{
    return {
        {"photo.png", pictureBytes(640, 480, "PNG"), {640, 480}},
        {"photo.jpg", pictureBytes(3000, 2000, "JPEG"), {3000, 2000}},
        {"photo.bmp", pictureBytes(64, 48, "BMP"), {64, 48}},
        {"photo.webp", pictureBytes(800, 600, "WEBP"), {800, 600}},
        {"photo.tiff", pictureBytes(320, 200, "TIFF"), {320, 200}},
        {"drawing.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'>"
         "<rect width='300' height='150' fill='teal'/></svg>",
         {300, 150}},
        {"dot.gif", onePixelGif(), {1, 1}},
    };
}

TEST(WordPicture, EveryCommonFormatDecodesAtTheSizeAsked)
{
    TempLibrary folder;
    for (const auto& format : formatCases()) {
        const FolderEntry item{folder.addFile(format.name, format.bytes), format.name, true};
        auto picture = WordPicture::open(item, PLUGIN_FOLDER);
        ASSERT_TRUE(picture) << format.name;
        EXPECT_EQ(picture->size(), format.size) << format.name;
        // A fifth of each side, never below one pixel: the 1 by 1 GIF renders at 1 by 1, the 640
        // by 480 PNG at 128 by 96.
        const Size target{std::max(1, format.size.width / 5), std::max(1, format.size.height / 5)};
        const QImage shown = toQImage(picture->render(target, 1.0));
        EXPECT_EQ(shown.size(), QSize(target.width, target.height)) << format.name;
        EXPECT_EQ(shown.depth(), 32) << format.name;
    }
}

TEST(WordPicture, RendersAtTheDevicePixelRatioAsked)
{
    TempLibrary folder;
    for (const char* format : {"PNG", "JPEG"}) {
        const std::string name = std::string("photo.") + format;
        const FolderEntry item{folder.addFile(name, pictureBytes(1200, 800, format)), name, true};
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            auto picture = WordPicture::open(item, PLUGIN_FOLDER);
            ASSERT_TRUE(picture) << name;
            const QImage shown = toQImage(picture->render({300, 200}, ratio));
            // At ratio 1.5 the 300 by 200 target comes out as 450 by 300 device pixels while its
            // device-independent size stays 300 by 200.
            EXPECT_EQ(shown.size(), QSize(qRound(300 * ratio), qRound(200 * ratio)))
                << name << " at " << ratio;
            EXPECT_EQ(shown.devicePixelRatio(), ratio) << name;
            EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(300, 200)) << name << " at " << ratio;
        }
    }
}

TEST(WordPicture, WhatIsNotAPictureIsRefused)
{
    TempLibrary folder;
    const std::pair<const char*, std::string> refused[] = {
        {"empty.png", ""}, {"notes.txt", "hello"}, {"half.jpg", pictureBytes(64, 64, "JPEG").substr(0, 20)}};
    for (const auto& [name, bytes] : refused)
        EXPECT_FALSE(WordPicture::open({folder.addFile(name, bytes), name, true}, PLUGIN_FOLDER)) << name;
    // A folder named like a picture, and a path that does not exist, are refused as well.
    EXPECT_FALSE(WordPicture::open({folder.addFolder("folder.png"), "folder.png", true}, PLUGIN_FOLDER));
    EXPECT_FALSE(WordPicture::open({folder.root() / "missing.png", "missing.png", true}, PLUGIN_FOLDER));
}

TEST(WordPicture, PlaceholderHasTheSizeAsked)
{
    // A 700 by 1 size must come back exactly, however extreme its shape.
    EXPECT_EQ(placeholderPicture({700, 1}).size(), QSize(700, 1));
    EXPECT_EQ(placeholderPicture({400, 400}).depth(), 32);
}

} // namespace
} // namespace lumble::testing
