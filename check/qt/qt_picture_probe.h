#pragma once

#include "check/picture_probe.h"

#include <filesystem>
#include <utility>

namespace lumble {

// Opens word items with the game's own decoder and decodes each at thumbnail
// size, so a picture the word page could not show is found here too. Keeps the
// thumbnails, encoded, for the sheet when asked to.
class QtPictureProbe : public PictureProbe {
public:
    QtPictureProbe(bool keepThumbnails, std::filesystem::path pluginFolder)
        : keepThumbnails_(keepThumbnails), pluginFolder_(std::move(pluginFolder))
    {
    }

    PictureFacts probe(const FolderEntry& item) override;

private:
    bool keepThumbnails_;
    std::filesystem::path pluginFolder_; // where the HEIF decoder's plugin is
};

// What each picture is shown within on the sheet.
inline constexpr Size thumbnailBox{200, 150};

// The largest size within the thumbnail box, never enlarged.
Size thumbnailSize(Size picture);

} // namespace lumble
