/*
 * Turns a file dialog choice, a drop or a paste into the path of a file the game can show. Each
 * file is tested by drawing a thumbnail of it through the game's own code. Copied image data with
 * no file behind it is written as a PNG into one temporary folder that lasts as long as the
 * program.
 */
#include "editor/window/own_picture.h"

#include "editor/window/thumbnail.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

namespace lumble {

bool isPicture(const QString& file)
{
    // A null thumbnail means the file is refused; this covers formats Qt cannot read, such as
    // HEIF.
    return !thumbnail(QFile::encodeName(file).toStdString(), 1).isNull();
}

QString pictureFileFilter()
{
    // HEIF and AVIF through the game's own decoder, beside what Qt reads.
    QStringList patterns{QStringLiteral("*.heic"), QStringLiteral("*.heif"), QStringLiteral("*.avif")};
    // Each format Qt reads gives a pattern, for example png gives "*.png". Removing duplicates
    // drops repeats when Qt also reads heif or avif.
    for (const auto& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    patterns.removeDuplicates();
    return QCoreApplication::translate("lumble::EntryRow", "Pictures (%1)")
        .arg(patterns.join(QLatin1Char(' ')));
}

QString askForPicture(QWidget* parent, const QString& title)
{
    const QString file = QFileDialog::getOpenFileName(parent, title, {}, pictureFileFilter());
    // A cancelled dialog gives an empty name, which is returned as it is.
    if (file.isEmpty() || isPicture(file))
        return file;
    QMessageBox::warning(
        parent, QCoreApplication::translate("lumble::EntryRow", "Not a picture"),
        QCoreApplication::translate("lumble::EntryRow",
                                    "%1 is not a picture that Lumble can show. Choose another file.")
            .arg(file));
    return {};
}

QString droppedPicture(const QMimeData& data)
{
    // Files that are not local, and files that cannot be shown, are skipped; the first one that
    // can be shown wins.
    for (const auto& url : data.urls()) {
        if (url.isLocalFile() && isPicture(url.toLocalFile()))
            return url.toLocalFile();
    }
    return {};
}

QString pastedPicture(const QMimeData& data)
{
    if (const QString file = droppedPicture(data); !file.isEmpty())
        return file;
    if (!data.hasImage())
        return {};
    // Gone with the program: by then Save has copied it into the list.
    static QTemporaryDir pasted;
    QTemporaryFile file(pasted.path() + QStringLiteral("/pasted-XXXXXX.png"));
    // Without this, the PNG would be deleted as soon as `file` goes out of scope.
    file.setAutoRemove(false);
    // A folder that cannot be made, a file that cannot be opened or a failed write gives an empty
    // result.
    if (!pasted.isValid() || !file.open() || !qvariant_cast<QImage>(data.imageData()).save(&file, "PNG"))
        return {};
    return file.fileName();
}

} // namespace lumble
