#include "editor/window/thumbnail.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>

namespace lumble {

QPixmap thumbnail(const std::filesystem::path& file, int side)
{
    const QString path = QFile::decodeName(file.c_str());
    const QString key = QStringLiteral("%1@%2").arg(path).arg(side);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(image.size().width() > side || image.size().height() > side
                                    ? image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    : image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace lumble
