#pragma once

#include "check/picture_probe.h"

namespace lumble {

// Opens word items with the game's own decoder and decodes each at thumbnail
// size, so a picture the word page could not show is found here too. Keeps the
// thumbnails, encoded, for the sheet when asked to.
class QtPictureProbe : public PictureProbe {
public:
    explicit QtPictureProbe(bool keepThumbnails) : keepThumbnails_(keepThumbnails) {}

    PictureFacts probe(const FolderEntry& item) override;

private:
    bool keepThumbnails_;
};

// The largest size within the sheet's thumbnail box, never enlarged.
Size thumbnailSize(Size picture);

} // namespace lumble
