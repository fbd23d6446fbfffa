/*
 * Checks how WindowControls fills the word picture well, a QLabel: a picture is rendered there at
 * the size asked and at the well's device pixel ratio, while a null picture, or one whose render
 * gives an empty image, makes showWordPicture return false and the well show the placeholder at
 * the size asked.
 */
#include "app/window_controls.h"
#include "pictures/word_picture.h"
#include "support/in_memory_pictures.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace lumble::testing {
namespace {

// A picture whose header reads but whose pixels do not decode.
class UndecodablePicture : public Picture {
public:
    Size size() const override { return {640, 480}; }
    // The header answers with a size, but rendering yields an empty Image.
    Image render(Size, double) override { return {}; }
};

// The window's controls on a bare widget, showing pictures in their well.
class WindowPicture : public ::testing::Test {
protected:
    QLabel& well() const { return *static_cast<QLabel*>(controls.widget(Control::WordDisplay)); }
    QImage shown() const { return well().pixmap().toImage(); }

    QWidget window;
    WindowControls controls{&window};
};

TEST_F(WindowPicture, APictureIsRenderedIntoTheWellAtTheSizeAskedAndTheWellsPixelRatio)
{
    InMemoryPicture picture({640, 480});
    EXPECT_TRUE(controls.showWordPicture(&picture, {300, 200}));
    const qreal ratio = well().devicePixelRatioF();
    EXPECT_EQ(well().pixmap().devicePixelRatio(), ratio);
    EXPECT_EQ(well().pixmap().deviceIndependentSize(), QSizeF(300, 200));
    const QImage image = shown();
    EXPECT_EQ(image.pixel(0, 0), InMemoryPicture::left);
    // The corners on each side of the middle column must show that side's colour, so the picture
    // filled the whole well and was not cropped or shifted.
    EXPECT_EQ(image.pixel(image.width() / 2 - 1, image.height() - 1), InMemoryPicture::left);
    EXPECT_EQ(image.pixel(image.width() / 2, 0), InMemoryPicture::right);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), InMemoryPicture::right);
}

TEST_F(WindowPicture, NoPictureOrOneThatDoesNotDecodeShowsThePlaceholder)
{
    UndecodablePicture undecodable;
    for (Picture* picture : {static_cast<Picture*>(nullptr), static_cast<Picture*>(&undecodable)}) {
        // A real picture is shown first, so the placeholder has to replace it rather than fill an
        // empty well.
        InMemoryPicture before({640, 480});
        controls.showWordPicture(&before, {300, 200});
        EXPECT_FALSE(controls.showWordPicture(picture, {250, 150}));
        // The placeholder is converted to the shown image's format so that only pixels are
        // compared.
        EXPECT_EQ(shown(), placeholderPicture({250, 150}).convertToFormat(shown().format()));
    }
}

} // namespace
} // namespace lumble::testing
