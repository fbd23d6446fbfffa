/*
 * Keeps a folder tree in memory: folders_ maps each folder to its entries sorted by name, and
 * files_ holds the path of each file added. Adding a file or folder first creates every ancestor
 * and its entry in its parent, and removing a path drops everything beneath it. list answers like
 * a real folder, with notAFolder for a file and missing otherwise.
 */
#include "support/in_memory_files.h"

#include "text/unicode_text.h"

#include <algorithm>

namespace lumble::testing {

void InMemoryLister::addFolder(const std::filesystem::path& folder)
{
    // Stops the climb to ancestors and keeps a folder's existing entries.
    if (folders_.contains(folder))
        return;
    folders_[folder];
    // A root or empty path has no relative part, so it becomes a top folder listed in no parent:
    // "a/b" adds "a" to "", and "" stops.
    if (folder.has_relative_path())
        addEntry(folder.parent_path(), folder.filename().string());
}

void InMemoryLister::addFile(const std::filesystem::path& folder, const std::string& rawName)
{
    files_.insert(folder / rawName);
    addEntry(folder, rawName);
}

void InMemoryLister::addEntry(const std::filesystem::path& folder, const std::string& rawName)
{
    addFolder(folder);
    auto& entries = folders_[folder];
    // The entry's path keeps the raw name while its listed name is NFC; a name starting with '.'
    // is marked hidden.
    FolderEntry entry{folder / rawName, toNfc(rawName), !rawName.starts_with('.')};
    // upper_bound keeps entries sorted by name, and equal names stay in the order they were added.
    const auto place =
        std::upper_bound(entries.begin(), entries.end(), entry,
                         [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    entries.insert(place, std::move(entry));
}

void InMemoryLister::remove(const std::filesystem::path& entry)
{
    // True when every component of `entry` begins `path`, so the entry itself and all paths under
    // it match.
    const auto below = [&entry](const std::filesystem::path& path) {
        const auto [mismatch, end] = std::mismatch(entry.begin(), entry.end(), path.begin(), path.end());
        return mismatch == entry.end();
    };
    std::erase_if(folders_, [&below](const auto& folder) { return below(folder.first); });
    std::erase_if(files_, below);
    const auto parent = folders_.find(entry.parent_path());
    if (parent != folders_.end())
        std::erase_if(parent->second, [&entry](const FolderEntry& sibling) { return sibling.path == entry; });
}

FolderListing InMemoryLister::list(const std::filesystem::path& folder) const
{
    const auto found = folders_.find(folder);
    if (found != folders_.end())
        return {found->second, ListingProblem::none};
    return {{}, files_.contains(folder) ? ListingProblem::notAFolder : ListingProblem::missing};
}

std::optional<std::vector<std::string>> InMemoryReader::readLines(const std::filesystem::path& file) const
{
    const auto found = files.find(file);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

} // namespace lumble::testing
