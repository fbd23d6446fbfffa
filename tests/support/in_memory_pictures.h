#pragma once

#include "platform/picture_source.h"

#include <cstdint>
#include <map>
#include <string>

namespace lumble::testing {

// A picture whose left half is one colour and right half another, so that a
// rendering shows whether it was scaled whole and kept the right way round.
class InMemoryPicture : public Picture {
public:
    static constexpr std::uint32_t left = 0xff2060c0;
    static constexpr std::uint32_t right = 0xffe0a020;

    explicit InMemoryPicture(Size size) : size_(size) {}
    Size size() const override { return size_; }
    Image render(Size target, double devicePixelRatio) override;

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
