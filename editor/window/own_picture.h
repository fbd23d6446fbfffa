#pragma once

#include <QString>

class QMimeData;
class QWidget;

namespace lumble {

// Whether the game shows the file as a picture.
bool isPicture(const QString& file);

// The file dialog's filter: the pictures the game shows on this machine.
QString pictureFileFilter();

// A picture file the adult chooses in a file dialog titled `title`; a file
// the game cannot show is refused with a message. Empty when none was chosen.
QString askForPicture(QWidget* parent, const QString& title);

// The picture file dropped: the first local file the game shows as a picture; empty when none.
QString droppedPicture(const QMimeData& data);

// The picture pasted: a copied picture file, or a copied picture kept in a
// PNG file of its own until the program ends; empty when none.
QString pastedPicture(const QMimeData& data);

} // namespace lumble
