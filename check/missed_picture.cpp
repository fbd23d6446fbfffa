/*
 * Opens a missed word's picture by walking library, list, group and item one folder handle at a
 * time.
 */
#include "check/missed_picture.h"

#include "disk/open_folder.h"

namespace lumble {

FileHandle openMissedPicture(const std::filesystem::path& words, const MissedWord& missed)
{
    // An empty list name means the journal names no place, so no folder is opened.
    if (missed.list.empty())
        return {};
    const auto library = OpenFolder::open(words);
    const auto list = library ? library->folder(missed.list) : std::nullopt;
    const auto group = list ? list->folder(missed.group) : std::nullopt;
    return group ? group->file(missed.item) : FileHandle();
}

std::string nameOfOpenFile(const FileHandle& file)
{
    // The name goes through the process's own descriptor table.
    return "/proc/self/fd/" + std::to_string(file.get());
}

} // namespace lumble
