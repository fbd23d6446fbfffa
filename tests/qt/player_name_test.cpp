/*
 * Checks fitPlayerName against the button widths and name font size that playerGridLayout gives: a
 * class of 30 on three small screens and one large, names with accents, hyphens and spaces, a name
 * too long for two lines and a short name in a roomy grid. A fit must keep the whole name at no
 * less than smallestNameFontPixels, or cut only the name's end and mark it with an ellipsis.
 */
#include "app/player_button.h"
#include "layout/player_grid.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

// Every child of a class of 30 reads their whole name, at a size a child
// reads, on the smallest screens the page is laid out for and on a big one.
TEST(PlayerNameTest, EveryNameOfAClassShowsWholeAndReadable)
{
    const QString names[] = {QStringLiteral("Anna"),           QStringLiteral("Zoë"),
                             QStringLiteral("Émile"),          QStringLiteral("Maximilian"),
                             QStringLiteral("Anna-Katharina"), QStringLiteral("Jean Baptiste"),
                             QStringLiteral("Aleksandra")};
    for (const Size screen : {Size{1024, 768}, Size{1000, 800}, Size{1024, 600}, Size{3840, 2160}}) {
        const auto grid = playerGridLayout(screen, 30);
        for (const auto& name : names) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " +
                         name.toStdString());
            // Only the first button's width is used for every name.
            const auto fit = fitPlayerName(name, grid.buttons.front().width, grid.nameFontPixels);
            EXPECT_EQ(fit.fit.text, name);
            EXPECT_GE(fit.fit.font.pixelSize(), smallestNameFontPixels);
        }
    }
}

TEST(PlayerNameTest, ANameTooLongForTwoLinesIsCutShortAtItsEnd)
{
    const auto grid = playerGridLayout({1024, 768}, 30);
    const QString name = QStringLiteral("Maximiliane-Alexandrina-Konstantina");
    const auto fit = fitPlayerName(name, grid.buttons.front().width, grid.nameFontPixels);
    EXPECT_EQ(fit.lines, 2);
    EXPECT_TRUE(fit.fit.text.endsWith(QStringLiteral("\u2026"))) << fit.fit.text.toStdString();
    // chopped(1) drops the ellipsis, and what remains must be the name's own start, so nothing
    // from its middle is left out.
    EXPECT_TRUE(name.startsWith(fit.fit.text.chopped(1))) << fit.fit.text.toStdString();
}

TEST(PlayerNameTest, ANameThatFitsKeepsOneLine)
{
    // With only two players the buttons are wide, so the name fits on one line at the grid's size
    // without shrinking.
    const auto grid = playerGridLayout({1024, 768}, 2);
    const auto fit =
        fitPlayerName(QStringLiteral("Anna-Katharina"), grid.buttons.front().width, grid.nameFontPixels);
    EXPECT_EQ(fit.lines, 1);
    EXPECT_EQ(fit.fit.font.pixelSize(), grid.nameFontPixels);
}

} // namespace
} // namespace lumble
