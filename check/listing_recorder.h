#pragma once

#include "platform/folder_lister.h"

#include <map>

namespace lumble {

// Lists through another lister and keeps every listing, so that the check sees
// the groups and their entries exactly as the game's own gathering met them.
class ListingRecorder : public FolderLister {
public:
    explicit ListingRecorder(const FolderLister& lister) : lister_(lister) {}

    FolderListing list(const std::filesystem::path& folder) const override
    {
        auto listing = lister_.list(folder);
        listings_[folder] = listing;
        return listing;
    }

    // A folder that was listed.
    const FolderListing& listing(const std::filesystem::path& folder) const { return listings_.at(folder); }

private:
    const FolderLister& lister_;
    mutable std::map<std::filesystem::path, FolderListing> listings_;
};

} // namespace lumble
