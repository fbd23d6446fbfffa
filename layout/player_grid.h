#pragma once

#include "platform/geometry.h"

#include <vector>

namespace lumble {

// The players page: the question at the top, then one button per player, row
// by row, each a square picture with the name under it.
struct PlayerGrid {
    Rect heading;
    int headingFontPixels = 0;
    std::vector<Rect> buttons;
    int columns = 1;
    int pictureSide = 0;
    int nameFontPixels = 0;
};

// The smallest name the grid ever shows, in pixels: a child still reads it.
inline constexpr int smallestNameFontPixels = 20;

// Lays out `players` buttons over the whole screen, which on a small screen
// the page panel would not fit: as many columns as give the biggest pictures.
PlayerGrid playerGridLayout(Size screen, int players);

enum class GridMove { left, right, up, down };

// The button an arrow key moves to from `from` in a grid of `count` buttons
// laid out row by row in `columns`; `from` itself at an edge.
int gridNeighbour(int from, int count, int columns, GridMove move);

} // namespace lumble
