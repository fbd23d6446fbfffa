#pragma once

#include "platform/folder_lister.h"
#include "platform/geometry.h"

#include <string>
#include <utility>

namespace lumble {

// What opening a word item as a picture gives, as the game would open it.
struct PictureFacts {
    enum class Kind { unchecked, picture, notAPicture, emptyFile, unreadableFile, notAFile };

    PictureFacts(Kind found = Kind::unchecked, std::string formatName = {}, Size shownSize = {})
        : kind(found), format(std::move(formatName)), size(shownSize)
    {
    }

    Kind kind;
    std::string format;    // "PNG", "JPEG", ... for a picture
    Size size;             // upright, as shown
    std::string thumbnail; // the picture made small, as JPEG bytes, when a sheet asks for it

    bool operator==(const PictureFacts&) const = default;
};

// Opens and decodes word items; the check runs without one when asked to be quick.
class PictureProbe {
public:
    virtual ~PictureProbe() = default;
    virtual PictureFacts probe(const FolderEntry& item) = 0;
};

} // namespace lumble
