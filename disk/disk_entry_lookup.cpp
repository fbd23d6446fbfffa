/*
 * Uses lstat, so a link whose target is missing still counts.
 */
#include "disk/disk_entry_lookup.h"

#include <sys/stat.h>

namespace lumble {

bool DiskEntryLookup::has(const std::filesystem::path& entry) const
{
    struct stat found {};
    return ::lstat(entry.c_str(), &found) == 0;
}

} // namespace lumble
