#pragma once

#include "platform/folder_lister.h"
#include "platform/geometry.h"
#include "platform/image.h"

#include <memory>

namespace lumble {

// A word item opened as a picture. Its size is known at once, from the file's
// header; its pixels are decoded only when it is shown, at the size shown.
class Picture {
public:
    virtual ~Picture() = default;
    // Upright, as the child sees it.
    virtual Size size() const = 0;
    // The whole picture scaled smoothly to `target` device-independent pixels,
    // `devicePixelRatio` image pixels to each; a null image when the picture
    // turns out to be corrupt or too large to decode.
    virtual Image render(Size target, double devicePixelRatio) = 0;
};

// Opens word items as pictures.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Nothing when the entry cannot be read as a picture.
    virtual std::unique_ptr<Picture> open(const FolderEntry& item) const = 0;
};

} // namespace lumble
