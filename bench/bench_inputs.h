#pragma once

#include <QString>

namespace lumble::bench {

// A photo-like picture (smooth gradients with fine noise, so it compresses like
// a real photo) of width × height, saved as `format` to `path`.
void writePhoto(const QString& path, int width, int height, const char* format);

// The same kind of photo as a phone stores it (HEIC) or a web page serves it
// (AVIF), encoded by libheif's heif-enc; the format follows the name's extension.
void writeHeifPhoto(const QString& path, int width, int height);

} // namespace lumble::bench
