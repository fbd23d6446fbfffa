#pragma once

#include <QPixmap>

#include <filesystem>

namespace lumble {

// The picture in a square of `side` pixels, upright, never enlarged beyond
// it; SVG drawn at that size. A null pixmap when it is no picture Qt reads.
QPixmap thumbnail(const std::filesystem::path& file, int side);

} // namespace lumble
