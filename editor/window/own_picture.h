#pragma once

#include <QString>

class QMimeData;

namespace lumble {

// The file dialog's filter: the pictures this machine's Qt reads.
QString pictureFileFilter();

// The picture file dropped: the first local file Qt reads as a picture; empty when none.
QString droppedPicture(const QMimeData& data);

// The picture pasted: a copied picture file, or a copied picture kept in a
// PNG file of its own until the program ends; empty when none.
QString pastedPicture(const QMimeData& data);

} // namespace lumble
