#include "pictures/qt_image.h"

namespace lumble {

namespace {

using Pixels = std::shared_ptr<const std::uint32_t[]>;

constexpr QImage::Format pixelFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

Image fromQImage(QImage image)
{
    if (image.isNull())
        return {};
    image.convertTo(pixelFormat);
    // Rows of 32-bit pixels are whole words, so Qt pads them only when the image
    // shows part of someone else's buffer.
    if (image.bytesPerLine() != image.width() * qsizetype{4})
        image = image.copy();
    Image rendered{image.width(), image.height(), image.devicePixelRatio(), {}};
    const auto* first = reinterpret_cast<const std::uint32_t*>(image.constBits());
    rendered.pixels = Pixels(std::make_shared<const QImage>(std::move(image)), first);
    return rendered;
}

QImage toQImage(const Image& image)
{
    if (image.isNull())
        return {};
    auto* share = new Pixels(image.pixels);
    QImage shown(
        reinterpret_cast<const uchar*>(share->get()), image.width, image.height, image.width * qsizetype{4},
        pixelFormat, [](void* held) { delete static_cast<Pixels*>(held); }, share);
    shown.setDevicePixelRatio(image.devicePixelRatio);
    return shown;
}

} // namespace lumble
