#include "pictures/word_picture.h"

#include "disk/open_folder.h"
#include "pictures/heif_plugin_loader.h"
#include "pictures/qt_image.h"

#include <QPainter>

#include <unistd.h>

#include <algorithm>

namespace lumble {

namespace {

// Only regular files: a FIFO or a device among the pictures must not freeze the game.
std::unique_ptr<QFile> openPictureFile(const std::filesystem::path& path)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

// JPEG decoders can shrink by 1/2, 1/4 or 1/8 while decoding. The largest
// shrink that still leaves at least the target size costs a fraction of a
// full decode and loses nothing once the result is scaled down smoothly.
QSize reducedJpegSize(QSize full, Size target)
{
    for (int factor : {8, 4, 2}) {
        const QSize reduced(full.width() / factor, full.height() / factor);
        if (reduced.width() >= target.width && reduced.height() >= target.height)
            return reduced;
    }
    return full;
}

// HEIF and AVIF files, like MP4 films, open with a file-type box. Only such a
// file is worth loading the HEIF decoder for.
bool opensWithFileTypeBox(QIODevice& file)
{
    return file.peek(8).mid(4) == "ftyp";
}

} // namespace

std::unique_ptr<WordPicture> WordPicture::open(const FolderEntry& item,
                                               const std::filesystem::path& pluginFolder)
{
    auto file = openPictureFile(item.path);
    if (!file)
        return nullptr;
    const HeifDecoder* heif = opensWithFileTypeBox(*file) ? heifDecoderIn(pluginFolder) : nullptr;
    if (heif && heif->recognises(*file)) {
        auto picture = heif->open(std::move(file));
        return picture ? std::unique_ptr<WordPicture>(new WordPicture(std::move(picture))) : nullptr;
    }
    QImageReader probe(file.get());
    probe.setAutoTransform(true);
    QSize size = probe.size();
    if (!probe.canRead() || size.width() < 1 || size.height() < 1)
        return nullptr;
    // Phone photos stand upright through their orientation tag.
    if (probe.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    file->seek(0);
    return std::unique_ptr<WordPicture>(new WordPicture(std::move(file), {size.width(), size.height()}));
}

WordPicture::WordPicture(std::unique_ptr<QFile> file, Size size) : file_(std::move(file)), size_(size)
{
    reader_.setDevice(file_.get());
    reader_.setAutoTransform(true);
}

WordPicture::WordPicture(std::unique_ptr<HeifPicture> heif) : size_(heif->size()), heif_(std::move(heif)) {}

Image WordPicture::render(Size target, double devicePixelRatio)
{
    const Size pixels{qRound(target.width * devicePixelRatio), qRound(target.height * devicePixelRatio)};
    Image shown = fromQImage(heif_ ? heif_->render(pixels) : renderWithQt(pixels));
    shown.devicePixelRatio = devicePixelRatio;
    return shown;
}

QImage WordPicture::renderWithQt(Size pixels)
{
    const QSize stored = reader_.size();
    if (reader_.format() == "jpeg") {
        const bool turned = reader_.transformation() & QImageIOHandler::TransformationRotate90;
        const Size storedTarget = turned ? Size{pixels.height, pixels.width} : pixels;
        const QSize reduced = reducedJpegSize(stored, storedTarget);
        if (reduced != stored) {
            // Below this quality Qt lets libjpeg shrink while decoding.
            reader_.setQuality(49);
            reader_.setScaledSize(reduced);
        }
    } else if (reader_.supportsOption(QImageIOHandler::ScaledSize)) {
        reader_.setScaledSize(QSize(pixels.width, pixels.height));
    }
    QImage decoded = reader_.read();
    if (decoded.isNull())
        return {};
    return decoded.scaled(pixels.width, pixels.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage placeholderPicture(Size size)
{
    QImage picture(std::max(size.width, 1), std::max(size.height, 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(236, 236, 236));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(190, 190, 190), std::max(1, std::min(size.width, size.height) / 40)));
    const int margin = std::min(size.width, size.height) / 8;
    painter.drawRoundedRect(picture.rect().adjusted(margin, margin, -margin, -margin), margin / 2,
                            margin / 2);
    return picture;
}

} // namespace lumble
