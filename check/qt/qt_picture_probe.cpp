/*
 * Probes a word item as the game opens it, through WordPicture. A picture gets its format, size
 * and optionally a JPEG thumbnail. A failure is sorted by unopenedKind into missing, unreadable,
 * empty or undecodable, so the report can give advice.
 */
#include "check/qt/qt_picture_probe.h"

#include "disk/open_folder.h"
#include "pictures/qt_image.h"
#include "pictures/word_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSize>

#include <sys/stat.h>
#include <unistd.h>

namespace lumble {

namespace {

// Why an entry that the game cannot open as a picture fails, for the advice.
PictureFacts::Kind unopenedKind(const std::filesystem::path& path)
{
    struct stat facts {};
    // Permission denied means unreadable; any other stat failure counts as not a file.
    if (::stat(path.c_str(), &facts) != 0)
        return errno == EACCES ? PictureFacts::Kind::unreadableFile : PictureFacts::Kind::notAFile;
    if (!S_ISREG(facts.st_mode))
        return PictureFacts::Kind::notAFile;
    if (facts.st_size == 0)
        return PictureFacts::Kind::emptyFile;
    // Opening confirms that the file can be read, and it is closed at once; a readable, non-empty
    // file the game could not open is no picture.
    const int fd = openRegularFile(path);
    if (fd < 0)
        return PictureFacts::Kind::unreadableFile;
    ::close(fd);
    return PictureFacts::Kind::notAPicture;
}

// On the sheet's white card, as JPEG: a tenth of a PNG's size for a photo.
QByteArray encodedOnWhite(const QImage& picture)
{
    // JPEG has no alpha, so transparent areas are painted onto opaque white rather than left
    // undefined.
    QImage card(picture.size(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter(&card).drawImage(0, 0, picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    card.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace

Size thumbnailSize(Size picture)
{
    const QSize box(thumbnailBox.width, thumbnailBox.height);
    QSize size(picture.width, picture.height);
    // Pictures within the box keep their size; larger ones shrink to fit it, keeping their aspect
    // ratio.
    if (size.width() > box.width() || size.height() > box.height())
        size = size.scaled(box, Qt::KeepAspectRatio);
    // Each side is kept at least 1, so a 1000 by 1 strip scaled down never reaches zero height.
    return {std::max(size.width(), 1), std::max(size.height(), 1)};
}

PictureFacts QtPictureProbe::probe(const FolderEntry& item)
{
    const auto picture = WordPicture::open(item, pluginFolder_);
    if (!picture)
        return {unopenedKind(item.path)};
    PictureFacts facts{PictureFacts::Kind::picture, picture->format().toUpper().toStdString(),
                       picture->size()};
    const QImage thumbnail = toQImage(picture->render(thumbnailSize(facts.size), 1));
    // A picture that opens but renders to nothing is still reported as not a picture.
    if (thumbnail.isNull())
        return {PictureFacts::Kind::notAPicture};
    if (keepThumbnails_)
        facts.thumbnail = encodedOnWhite(thumbnail).toStdString();
    return facts;
}

} // namespace lumble
