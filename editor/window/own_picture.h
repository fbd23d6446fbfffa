#pragma once

#include <QString>

class QMimeData;

namespace lumble {

// Whether the game shows the file as a picture.
bool isPicture(const QString& file);

// The file dialog's filter: the pictures the game shows on this machine.
QString pictureFileFilter();

// The picture file dropped: the first local file the game shows as a picture; empty when none.
QString droppedPicture(const QMimeData& data);

// The picture pasted: a copied picture file, or a copied picture kept in a
// PNG file of its own until the program ends; empty when none.
QString pastedPicture(const QMimeData& data);

} // namespace lumble
