#pragma once

#include "check/picture_probe.h"

#include <QByteArray>

#include <map>

namespace lumble {

// Opens word items with the game's own decoder and decodes each at thumbnail
// size, so a picture the word page could not show is found here too. Keeps the
// thumbnails for the sheet when asked to.
class QtPictureProbe : public PictureProbe {
public:
    explicit QtPictureProbe(bool keepThumbnails) : keepThumbnails_(keepThumbnails) {}

    PictureFacts probe(const FolderEntry& item) override;

    // The item's thumbnail as JPEG bytes; empty when none was kept.
    QByteArray thumbnail(const std::filesystem::path& item) const;

private:
    bool keepThumbnails_;
    // Encoded, so a sheet of a thousand pictures stays a few megabytes in memory.
    std::map<std::filesystem::path, QByteArray> thumbnails_;
};

// The largest size within the sheet's thumbnail box, never enlarged.
Size thumbnailSize(Size picture);

} // namespace lumble
