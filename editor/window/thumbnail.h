#pragma once

#include <QPixmap>

#include <filesystem>

namespace lumble {

// The picture in a square of `side` pixels, upright, as the game decodes it
// (HEIC and AVIF too); SVG drawn at that size. A null pixmap when it is no
// picture the game shows.
QPixmap thumbnail(const std::filesystem::path& file, int side);

} // namespace lumble
