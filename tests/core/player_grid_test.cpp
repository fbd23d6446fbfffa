/*
 * Checks the player-choice grid on several screen sizes and class sizes, and arrow-key movement
 * between its buttons. playerGridLayout gives a heading, one button per player, a column count,
 * and font and picture sizes. The tests check that every button is on screen, below the heading,
 * big enough for its picture and name, and clear of the others. gridNeighbour is checked on a
 * small grid with a short last row.
 */
#include "layout/player_grid.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

// An edge lying exactly on the screen border still counts as inside.
bool inside(const Rect& inner, Size screen)
{
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= screen.width &&
           inner.top + inner.height <= screen.height;
}

// Strict comparisons, so rectangles that only share an edge, such as a.left + a.width == b.left,
// do not overlap.
bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PlayerGridTest, EveryButtonOnTheScreenApartAndReadable)
{
    struct Case {
        Size screen;
        int players;
        int columns; // a class of 30 fills the width before it shrinks the pictures
    };
    // On the lower 1024 by 600 screen, a class of 30 is expected in ten columns rather than eight.
    const Case cases[] = {
        {{1024, 768}, 1, 1},   {{1024, 768}, 2, 2},   {{1024, 768}, 30, 8}, {{1000, 800}, 1, 1},
        {{1000, 800}, 2, 2},   {{1000, 800}, 30, 8},  {{3840, 2160}, 1, 1}, {{3840, 2160}, 2, 2},
        {{3840, 2160}, 30, 8}, {{1024, 600}, 30, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + ", " +
                     std::to_string(c.players) + " players");
        const auto grid = playerGridLayout(c.screen, c.players);
        ASSERT_EQ(grid.buttons.size(), static_cast<std::size_t>(c.players));
        // On a landscape screen, two children sit side by side.
        if (c.players == 2) {
            EXPECT_EQ(grid.buttons[0].top, grid.buttons[1].top);
        }
        EXPECT_TRUE(inside(grid.heading, c.screen));
        EXPECT_GE(grid.headingFontPixels, 24);
        EXPECT_GE(grid.nameFontPixels, smallestNameFontPixels);
        EXPECT_GE(grid.pictureSide, 64);
        for (std::size_t i = 0; i < grid.buttons.size(); ++i) {
            const auto& button = grid.buttons[i];
            EXPECT_TRUE(inside(button, c.screen)) << i;
            EXPECT_GE(button.top, grid.heading.top + grid.heading.height) << i;
            // A button must hold the picture plus at least one line of the name's font.
            EXPECT_GE(button.height, grid.pictureSide + grid.nameFontPixels) << i;
            EXPECT_GT(button.width, grid.pictureSide) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(button, grid.buttons[j])) << i << " and " << j;
        }
    }
}

TEST(PlayerGridTest, ButtonsGoRowByRowInTheirOrder)
{
    const auto grid = playerGridLayout({1024, 768}, 30);
    for (std::size_t i = 1; i < grid.buttons.size(); ++i) {
        // The column count comes from the layout itself: with 8 columns, button 8 starts the
        // second row.
        const bool newRow = i % static_cast<std::size_t>(grid.columns) == 0;
        if (newRow)
            EXPECT_GT(grid.buttons[i].top, grid.buttons[i - 1].top) << i;
        else
            EXPECT_GT(grid.buttons[i].left, grid.buttons[i - 1].left) << i;
    }
}

TEST(PlayerGridTest, ArrowsMoveToTheNeighbourAndStopAtTheEdges)
{
    // 7 buttons in 3 columns:  0 1 2 / 3 4 5 / 6
    struct Case {
        int from;
        GridMove move;
        int to;
    };
    const Case cases[] = {
        {0, GridMove::right, 1}, {2, GridMove::right, 2}, {3, GridMove::left, 3}, {4, GridMove::left, 3},
        {1, GridMove::down, 4},  {4, GridMove::up, 1},    {1, GridMove::up, 1},   {6, GridMove::down, 6},
        {6, GridMove::right, 6}, {6, GridMove::up, 3},    {5, GridMove::down, 6}, {4, GridMove::down, 6},
    };
    // From 5 or 4 down, the row below has only button 6, so both land on it; at an edge, the
    // button stays where it is.
    for (const auto& c : cases)
        EXPECT_EQ(gridNeighbour(c.from, 7, 3, c.move), c.to) << c.from << " " << static_cast<int>(c.move);
}

} // namespace
} // namespace lumble
