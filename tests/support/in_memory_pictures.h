#pragma once

#include "platform/picture_source.h"

#include <map>
#include <string>

namespace lumble::testing {

class InMemoryPicture : public Picture {
public:
    explicit InMemoryPicture(Size size) : size_(size) {}
    Size size() const override { return size_; }

private:
    Size size_;
};

// Pictures by file name; an item not listed is not a picture.
class InMemoryPictureSource : public PictureSource {
public:
    std::map<std::string, Size> sizes;

    std::unique_ptr<Picture> open(const FolderEntry& item) const override
    {
        const auto found = sizes.find(item.name);
        if (found == sizes.end())
            return nullptr;
        return std::make_unique<InMemoryPicture>(found->second);
    }
};

} // namespace lumble::testing
