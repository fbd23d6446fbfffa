#pragma once

#include "platform/folder_lister.h"
#include "platform/geometry.h"

#include <string>

namespace lumble {

// What opening a word item as a picture gives, as the game would open it.
struct PictureFacts {
    enum class Kind { unchecked, picture, notAPicture, emptyFile, unreadableFile, notAFile };
    Kind kind = Kind::unchecked;
    std::string format; // "PNG", "JPEG", ... for a picture
    Size size;          // upright, as shown

    bool operator==(const PictureFacts&) const = default;
};

// Opens and decodes word items; the check runs without one when asked to be quick.
class PictureProbe {
public:
    virtual ~PictureProbe() = default;
    virtual PictureFacts probe(const FolderEntry& item) = 0;
};

} // namespace lumble
