#pragma once

#include "platform/geometry.h"

#include <QFile>
#include <QImage>

#include <memory>

struct heif_context;
struct heif_image_handle;

namespace lumble {

// A HEIF or AVIF picture, as phones store their photos and web pages serve
// pictures, read through libheif: Qt has no reader for either. What is shown is
// the file's primary image, turned and mirrored as the file says.
class HeifPicture {
public:
    // True when the file starts with a file-type box of a HEIF or AVIF brand,
    // whatever its name says. The file's position is kept.
    static bool recognises(QIODevice& file);

    // Nothing when libheif cannot read the file's structure, or its primary
    // image is larger than any photo we decode.
    static std::unique_ptr<HeifPicture> open(std::unique_ptr<QFile> file);

    // Upright, as the child sees it.
    Size size() const;
    // The whole picture scaled smoothly to `target` pixels; a null image when
    // its pixels turn out to be corrupt.
    QImage render(Size target) const;

private:
    struct Release {
        void operator()(heif_context* context) const;
        void operator()(const heif_image_handle* handle) const;
    };
    using Context = std::unique_ptr<heif_context, Release>;
    using Handle = std::unique_ptr<const heif_image_handle, Release>;

    HeifPicture(std::unique_ptr<QFile> file, Context context, Handle primary);

    // Destroyed in reverse: the file outlives the context that reads it.
    std::unique_ptr<QFile> file_;
    Context context_;
    Handle primary_;
};

} // namespace lumble
