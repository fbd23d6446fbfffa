#include "layout/player_grid.h"

#include <algorithm>

namespace lumble {

namespace {

constexpr int margin = 16;
constexpr int gap = 12;
constexpr int padding = 6;
// A picture bigger than this gains a child nothing and leaves a class of two lost on a big screen.
constexpr int largestPicture = 320;
constexpr int largestNameFontPixels = 40;

int nameLineOf(int fontPixels)
{
    return fontPixels * 4 / 3;
}

struct Cells {
    int columns = 1;
    int rows = 1;
    int pictureSide = 0;
    int nameFontPixels = smallestNameFontPixels;
};

Cells cellsOf(int columns, int players, Size area)
{
    Cells cells{columns, (players + columns - 1) / columns};
    const int width = (area.width - (cells.columns - 1) * gap) / cells.columns;
    const int height = (area.height - (cells.rows - 1) * gap) / cells.rows;
    cells.nameFontPixels = std::clamp(height / 6, smallestNameFontPixels, largestNameFontPixels);
    cells.pictureSide = std::min(
        {width - 2 * padding, height - nameLineOf(cells.nameFontPixels) - 3 * padding, largestPicture});
    return cells;
}

} // namespace

PlayerGrid playerGridLayout(Size screen, int players)
{
    PlayerGrid grid;
    const int headingHeight = std::clamp(screen.height / 9, 40, 120);
    grid.heading = {margin, margin, screen.width - 2 * margin, headingHeight};
    grid.headingFontPixels = headingHeight * 3 / 5;
    if (players <= 0)
        return grid;
    const Size area{screen.width - 2 * margin, screen.height - headingHeight - 3 * margin};
    // Where pictures are as big as they get either way, a landscape screen takes more columns.
    const bool wide = area.width >= area.height;
    Cells best = cellsOf(1, players, area);
    for (int columns = 2; columns <= players; ++columns) {
        const Cells cells = cellsOf(columns, players, area);
        if (cells.pictureSide > best.pictureSide || (wide && cells.pictureSide == best.pictureSide))
            best = cells;
    }
    grid.columns = best.columns;
    grid.pictureSide = std::max(best.pictureSide, 0);
    grid.nameFontPixels = best.nameFontPixels;
    // Wider than the picture, for the names, but never wider than a column.
    const int columnWidth = (area.width - (best.columns - 1) * gap) / best.columns;
    const int width = std::min(columnWidth, grid.pictureSide + 2 * padding + 2 * grid.nameFontPixels);
    const int height = grid.pictureSide + nameLineOf(grid.nameFontPixels) + 3 * padding;
    const int blockWidth = best.columns * width + (best.columns - 1) * gap;
    const int blockHeight = best.rows * height + (best.rows - 1) * gap;
    const int left = margin + (area.width - blockWidth) / 2;
    const int top = 2 * margin + headingHeight + (area.height - blockHeight) / 2;
    for (int i = 0; i < players; ++i) {
        const int column = i % best.columns;
        const int row = i / best.columns;
        grid.buttons.push_back({left + column * (width + gap), top + row * (height + gap), width, height});
    }
    return grid;
}

int gridNeighbour(int from, int count, int columns, GridMove move)
{
    int to = from;
    switch (move) {
    case GridMove::left:
        to = from % columns == 0 ? from : from - 1;
        break;
    case GridMove::right:
        to = from % columns == columns - 1 ? from : from + 1;
        break;
    case GridMove::up:
        to = from - columns;
        break;
    case GridMove::down:
        // Into a shorter last row, to its last button rather than nowhere.
        to = from / columns < (count - 1) / columns ? std::min(from + columns, count - 1) : from;
        break;
    }
    return to >= 0 && to < count ? to : from;
}

} // namespace lumble
