#include "disk/disk_folder_lister.h"

#include "text/unicode_text.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>

namespace lumble {

namespace {

// Why a folder could not be opened for listing. Only a path that is not there
// is missing; one that cannot even be looked at (no permission on the way, a
// link loop) is unreadable.
ListingProblem problemOf(const std::filesystem::path& folder)
{
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return ListingProblem::missing;
    if (error)
        return ListingProblem::unreadable;
    if (!std::filesystem::is_directory(status))
        return ListingProblem::notAFolder;
    return ListingProblem::unreadable;
}

struct Found {
    std::string raw; // the name's bytes on disk
    std::string name;
    std::size_t keyStart = 0; // of its sort key among the listing's keys
    std::size_t keyLength = 0;
};

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The entry's path as operator/ would make it, built in one piece: a word group
// holds thousands of entries.
std::filesystem::path entryPath(const std::filesystem::path& folder, std::string_view raw)
{
    std::string path;
    path.reserve(folder.native().size() + 1 + raw.size());
    path.append(folder.native());
    if (!path.empty() && !path.ends_with('/'))
        path.push_back('/');
    path.append(raw);
    return path;
}

} // namespace

// readdir rather than directory_iterator: it gives each name without making
// a path of it first, and the path is made once, for the entry.
FolderListing DiskFolderLister::list(const std::filesystem::path& folder) const
{
    FolderListing listing;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) {
        listing.problem = problemOf(folder);
        return listing;
    }

    std::vector<Found> entries;
    std::string keys; // one sort key per entry: far cheaper than asking the collator per comparison
    while (true) {
        errno = 0;
        const dirent* found = readdir(dir.get());
        if (found == nullptr) {
            if (errno != 0)
                listing.problem = ListingProblem::unreadable;
            break;
        }
        const std::string_view raw = found->d_name;
        if (raw == "." || raw == "..")
            continue;
        Found entry{std::string(raw), toNfc(raw), keys.size(), 0};
        order_.appendSortKey(entry.name, keys);
        entry.keyLength = keys.size() - entry.keyStart;
        entries.push_back(std::move(entry));
    }
    // Names the collator ranks equal fall back to their bytes, so the order is total.
    const auto keyOf = [&keys](const Found& entry) {
        return std::string_view(keys).substr(entry.keyStart, entry.keyLength);
    };
    std::vector<Found*> order;
    order.reserve(entries.size());
    for (auto& entry : entries)
        order.push_back(&entry);
    std::sort(order.begin(), order.end(), [&keyOf](const Found* a, const Found* b) {
        const auto aKey = keyOf(*a);
        const auto bKey = keyOf(*b);
        return aKey != bKey ? aKey < bKey : a->raw < b->raw;
    });
    listing.entries.reserve(order.size());
    for (Found* entry : order) {
        const bool visible = !entry->raw.starts_with('.');
        listing.entries.push_back({entryPath(folder, entry->raw), std::move(entry->name), visible});
    }
    return listing;
}

} // namespace lumble
