#pragma once

#include "platform/folder_lister.h"

#include <functional>
#include <vector>

namespace lumble {

// Walks a word list as gathering does: each of its entries, hidden or not, is a
// word group, listed once, in listing order; `visit` receives each group with
// its listing. Answers the word list's own listing problem.
ListingProblem
forEachWordGroup(const FolderLister& lister, const std::filesystem::path& wordList,
                 const std::function<void(const FolderEntry& group, FolderListing& listing)>& visit);

// Every word item of a word list: for each of its word groups, each entry that
// passes the visibility rule, in listing order. A word list or group that is a
// file adds nothing.
std::vector<FolderEntry> gatherWordItems(const FolderLister& lister, const std::filesystem::path& wordList);

} // namespace lumble
