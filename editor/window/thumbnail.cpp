/*
 * thumbnail keeps each result in QPixmapCache under the path and size, while thumbnailOf does the
 * work: it opens the file with the game's WordPicture, scales its size into the square keeping the
 * aspect ratio, and renders at that size.
 */
#include "editor/window/thumbnail.h"

#include "pictures/qt_image.h"
#include "pictures/word_picture.h"
#include "system/program_folder.h"

#include <QFile>
#include <QPixmapCache>

#include <algorithm>

namespace lumble {

QPixmap thumbnail(const std::filesystem::path& file, int side)
{
    // The key joins path and side, as in "owl.png@96", so the same file at another size is kept
    // apart.
    const QString key = QStringLiteral("%1@%2").arg(QFile::decodeName(file.c_str())).arg(side);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = thumbnailOf(file, file.filename().string(), side);
    // A null pixmap is not kept, so a file that failed is tried again next time.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap thumbnailOf(const std::filesystem::path& file, const std::string& name, int side)
{
    // The game's own decoder, so a phone's HEIC photo shows here as it will in the game.
    const auto picture = WordPicture::open({file, name, true}, programFolder());
    if (!picture)
        return {};
    const QSize size =
        QSize(picture->size().width, picture->size().height).scaled(side, side, Qt::KeepAspectRatio);
    const QImage image =
        toQImage(picture->render({std::max(size.width(), 1), std::max(size.height(), 1)}, 1));
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace lumble
