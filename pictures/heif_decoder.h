#pragma once

#include "platform/geometry.h"

#include <QFile>
#include <QImage>

#include <memory>

namespace lumble {

// A HEIF or AVIF picture, as phones store their photos and web pages serve
// pictures: Qt has no reader for either. What is shown is the file's primary
// image, turned and mirrored as the file says.
class HeifPicture {
public:
    virtual ~HeifPicture() = default;
    // "heic" or "avif", in the manner of Qt's format names.
    virtual QByteArray format() const = 0;
    // Upright, as the child sees it.
    virtual Size size() const = 0;
    // The whole picture scaled smoothly to `target` pixels; a null image when
    // its pixels turn out to be corrupt.
    virtual QImage render(Size target) const = 0;
};

// Reads HEIF and AVIF files. It lives in a plugin of its own, with libheif
// and the codecs it brings, loaded the first time such a file is met: a
// library of ordinary pictures never loads it.
class HeifDecoder {
public:
    virtual ~HeifDecoder() = default;
    // True when the file starts with a file-type box of a HEIF or AVIF brand,
    // whatever its name says. The file's position is kept.
    virtual bool recognises(QIODevice& file) const = 0;
    // Nothing when the file's structure cannot be read, or its primary image
    // is larger than any photo we decode.
    virtual std::unique_ptr<HeifPicture> open(std::unique_ptr<QFile> file) const = 0;
};

// The decoder's plugin: the file beside the program and its one entry point.
inline constexpr const char* heifPluginFile = "lumble-heif.so";
inline constexpr const char* heifPluginEntry = "lumbleHeifDecoder";
using HeifPluginEntry = const HeifDecoder* (*)();

} // namespace lumble
