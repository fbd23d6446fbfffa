#pragma once

#include "pictures/heif_decoder.h"

#include <memory>

struct heif_context;
struct heif_image_handle;

namespace lumble {

// HEIF and AVIF read through libheif.
class LibheifDecoder final : public HeifDecoder {
public:
    bool recognises(QIODevice& file) const override;
    std::unique_ptr<HeifPicture> open(std::unique_ptr<QFile> file) const override;
};

// A picture read through libheif.
class LibheifPicture final : public HeifPicture {
public:
    QByteArray format() const override { return format_; }
    Size size() const override;
    QImage render(Size target) const override;

private:
    friend class LibheifDecoder;

    struct Release {
        void operator()(heif_context* context) const;
        void operator()(const heif_image_handle* handle) const;
    };
    using Context = std::unique_ptr<heif_context, Release>;
    using Handle = std::unique_ptr<const heif_image_handle, Release>;

    LibheifPicture(std::unique_ptr<QFile> file, QByteArray format, Context context, Handle primary);

    // Destroyed in reverse: the file outlives the context that reads it.
    std::unique_ptr<QFile> file_;
    QByteArray format_;
    Context context_;
    Handle primary_;
};

} // namespace lumble
