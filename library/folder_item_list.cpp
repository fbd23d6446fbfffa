/*
 * Filters folder listings down to what the game treats as lists and items, and finds one child of
 * a folder by its exact name.
 */
#include "library/folder_item_list.h"

namespace lumble {

bool passesVisibilityRule(const FolderEntry& entry)
{
    return entry.visible && !entry.name.starts_with('.');
}

std::vector<std::string> FolderItemList(const FolderListing& listing)
{
    std::vector<std::string> names;
    for (const auto& entry : listing.entries) {
        if (passesVisibilityRule(entry))
            names.push_back(entry.name);
    }
    return names;
}

std::optional<FolderEntry> childNamed(const FolderLister& lister, const std::filesystem::path& folder,
                                      const std::string& name)
{
    for (auto& entry : lister.list(folder).entries) {
        // Names are compared byte for byte, with case.
        if (entry.name == name)
            return std::move(entry);
    }
    return std::nullopt;
}

} // namespace lumble
