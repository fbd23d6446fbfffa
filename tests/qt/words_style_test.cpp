#include "editor/window/words_style.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace lumble {
namespace {

// The menu bar's overflow arrows, read only when drawn, are the style's own.
TEST(WordsStyle, DrawsTheStylesOwnOverflowArrows)
{
    WordsStyle style;
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage own = style.baseStyle()->standardIcon(arrow).pixmap(16).toImage();
        ASSERT_FALSE(own.isNull()) << arrow;
        const QIcon deferred = style.standardIcon(arrow, nullptr, nullptr);
        EXPECT_FALSE(deferred.isNull()) << arrow;
        EXPECT_EQ(deferred.pixmap(16).toImage(), own) << arrow;
    }
}

} // namespace
} // namespace lumble
