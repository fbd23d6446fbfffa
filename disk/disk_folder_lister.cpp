#include "disk/disk_folder_lister.h"

#include "text/unicode_text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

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

struct Sortable {
    std::string key;
    std::string raw; // the name's bytes on disk
    std::string name;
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

DiskFolderLister::DiskFolderLister()
{
    UErrorCode status = U_ZERO_ERROR;
    // The C locale maps to en_US_POSIX, whose byte-like order puts "Zoo" before
    // "apple"; people expect the common order there, as in any other language.
    const icu::Locale& user = icu::Locale::getDefault();
    const bool posix = std::string_view(user.getName()) == "en_US_POSIX";
    collator_.reset(icu::Collator::createInstance(posix ? icu::Locale::getRoot() : user, status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (collator_)
        collator_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
}

DiskFolderLister::~DiskFolderLister() = default;

std::string DiskFolderLister::sortKey(const std::string& name) const
{
    if (!collator_)
        return {};
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    // Most keys fit in the first try; a longer one is asked for again at its size.
    std::string key(64, '\0');
    auto length =
        collator_->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (static_cast<std::size_t>(length) > key.size()) {
        key.resize(static_cast<std::size_t>(length));
        length = collator_->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(static_cast<std::size_t>(length));
    return key;
}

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

    std::vector<Sortable> sortable;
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
        std::string name = toNfc(raw);
        // One sort key per entry: far cheaper than asking the collator per comparison.
        std::string key = sortKey(name);
        sortable.push_back({std::move(key), std::string(raw), std::move(name)});
    }
    // Names the collator ranks equal fall back to their bytes, so the order is total.
    std::sort(sortable.begin(), sortable.end(), [](const Sortable& a, const Sortable& b) {
        return a.key != b.key ? a.key < b.key : a.raw < b.raw;
    });
    listing.entries.reserve(sortable.size());
    for (auto& item : sortable) {
        const bool visible = !item.raw.starts_with('.');
        listing.entries.push_back({entryPath(folder, item.raw), std::move(item.name), visible});
    }
    return listing;
}

} // namespace lumble
