/*
 * Walks a word list's groups, listing each one, and gathers their visible entries; gatherWordItems
 * is forEachWordGroup with a visitor that filters by the visibility rule.
 */
#include "library/word_gathering.h"

#include "library/folder_item_list.h"

namespace lumble {

ListingProblem
forEachWordGroup(const FolderLister& lister, const std::filesystem::path& wordList,
                 const std::function<void(const FolderEntry& group, FolderListing& listing)>& visit)
{
    const auto groups = lister.list(wordList);
    // Groups are searched whatever their name; only the items must be visible.
    for (const auto& group : groups.entries) {
        auto listing = lister.list(group.path);
        visit(group, listing);
    }
    // A group's own listing problem is not reported.
    return groups.problem;
}

std::vector<FolderEntry> gatherWordItems(const FolderLister& lister, const std::filesystem::path& wordList)
{
    std::vector<FolderEntry> items;
    forEachWordGroup(lister, wordList, [&items](const FolderEntry&, FolderListing& group) {
        for (auto& item : group.entries) {
            // Items are moved out, as each group's listing is dropped once its visit returns.
            if (passesVisibilityRule(item))
                items.push_back(std::move(item));
        }
    });
    return items;
}

} // namespace lumble
