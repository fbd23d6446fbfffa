#pragma once

#include <QPixmap>

#include <filesystem>
#include <string>

namespace lumble {

// The picture in a square of `side` pixels, upright, as the game decodes it
// (HEIC and AVIF too); SVG drawn at that size. A null pixmap when it is no
// picture the game shows. Kept for the next time the same file is asked for.
QPixmap thumbnail(const std::filesystem::path& file, int side);

// The same, never kept: for a file whose path names another file later (an
// open descriptor's), `name` giving its kind.
QPixmap thumbnailOf(const std::filesystem::path& file, const std::string& name, int side);

} // namespace lumble
