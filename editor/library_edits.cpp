#include "editor/library_edits.h"

#include "disk/disk_folder_lister.h"
#include "disk/open_folder.h"
#include "editor/in_quotes.h"
#include "editor/make_list.h"
#include "game/word_voice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace lumble {

namespace {

std::string failed(const std::string& what)
{
    return what + ": " + std::strerror(errno) + ".";
}

std::optional<OpenFolder> openAt(const std::filesystem::path& library, const std::string& list,
                                 const std::string& group)
{
    auto folder = OpenFolder::open(library);
    if (folder && !list.empty())
        folder = folder->folder(list);
    if (folder && !group.empty())
        folder = folder->folder(group);
    return folder;
}

// The file names of the item's recordings, as the disk has them.
std::vector<std::string> recordingNames(const std::filesystem::path& library, const LibraryPlace& place)
{
    const auto recordings = DiskFolderLister{}.list(library / place.list / place.group / voiceFolderName);
    std::vector<std::string> names;
    for (const auto& recording : recordingsOfItem(recordings, place.item))
        names.push_back(recording.path.filename().string());
    return names;
}

std::string extensionOf(const std::string& name)
{
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Puts the new picture `making` where the picture `old` is, named `named`.
// The game goes by a picture's content: once the two have swapped names the
// item shows its new picture under its old name, and is then renamed. Where
// the file system cannot swap, the new picture comes first and the old one
// goes after, so an interruption leaves both, never neither.
bool putInPlace(const OpenFolder& group, const std::string& making, const std::string& old,
                const std::string& named)
{
    if (group.exchange(making, old)) {
        // `making` now holds the old picture.
        if (named != old && !group.renameFree(old, named)) {
            group.exchange(making, old);
            return false;
        }
        return group.removeAll(making);
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (named == old)
        return group.replace(making, old);
    return group.renameFree(making, named) && group.removeAll(old);
}

} // namespace

std::string renameFolder(const std::filesystem::path& library, const LibraryPlace& place,
                         const std::string& to)
{
    const bool group = !place.group.empty();
    if (auto problem = nameProblem(to, group ? FolderKind::group : FolderKind::list).english();
        !problem.empty())
        return problem;
    const auto parent = openAt(library, group ? place.list : std::string(), {});
    const std::string& from = group ? place.group : place.list;
    if (!parent || !parent->renameFree(from, to))
        return failed("Cannot rename " + inQuotes(from) + " as " + inQuotes(to));
    return parent->flush() ? std::string() : failed("Cannot save the new name");
}

std::string changeEntry(const std::filesystem::path& library, const LibraryPlace& place, const Entry& entry)
{
    const auto group = openAt(library, place.list, place.group);
    if (!group)
        return failed("Cannot open the group " + inQuotes(place.group));
    const auto voices = group->folder(voiceFolderName);
    struct Rename {
        const OpenFolder* folder;
        std::string from;
        std::string to;
    };
    // The picture first: once it has its new name the game asks for the new
    // word, and a recording left behind only falls back to the computer voice.
    std::vector<Rename> renames{{&*group, place.item, itemName(entry, extensionOf(place.item))}};
    for (const auto& recording : voices ? recordingNames(library, place) : std::vector<std::string>{})
        renames.push_back({&*voices, recording, itemName(entry, extensionOf(recording))});
    std::erase_if(renames, [](const Rename& rename) { return rename.from == rename.to; });
    // Every new name is looked at before anything is renamed, so a name taken
    // leaves the item as it was, its recordings with it.
    for (auto each = renames.begin(); each != renames.end(); ++each) {
        const bool twice = std::any_of(renames.begin(), each, [&each](const Rename& earlier) {
            return earlier.folder == each->folder && earlier.to == each->to;
        });
        if (twice || each->folder->file(each->to))
            return "There is already " + inQuotes(each->to) + " beside " + inQuotes(each->from) + ".";
    }
    for (const auto& rename : renames) {
        if (!rename.folder->renameFree(rename.from, rename.to))
            return failed("Cannot rename " + inQuotes(rename.from) + " as " + inQuotes(rename.to));
    }
    return group->flush() && (!voices || voices->flush()) ? std::string()
                                                          : failed("Cannot save the new names");
}

std::string changePicture(const std::filesystem::path& library, const LibraryPlace& place,
                          const std::filesystem::path& picture)
{
    const auto group = openAt(library, place.list, place.group);
    if (!group)
        return failed("Cannot open the group " + inQuotes(place.group));
    const std::string stem = place.item.substr(0, place.item.size() - extensionOf(place.item).size());
    const std::string named = stem + pictureExtension(picture);
    if (named != place.item && group->file(named))
        return "There is already " + inQuotes(named) + " beside " + inQuotes(place.item) + ".";
    const auto from = OpenFolder::open(picture.parent_path());
    const std::string making = "." + named + ".new";
    if (!from || !group->removeAll(making) || !group->copyFile(*from, picture.filename().string(), making) ||
        !putInPlace(*group, making, place.item, named)) {
        const std::string problem = failed("Cannot put the new picture in place of " + inQuotes(place.item));
        group->removeAll(making);
        return problem;
    }
    return group->flush() ? std::string() : failed("Cannot save the new picture");
}

std::string setRecording(const std::filesystem::path& library, const LibraryPlace& place,
                         const std::vector<std::uint8_t>& wav)
{
    const auto group = openAt(library, place.list, place.group);
    if (!group || !group->file(place.item))
        return failed("Cannot open the word " + inQuotes(place.item));
    const auto voices = group->madeFolder(voiceFolderName, 0755);
    if (!voices)
        return failed("Cannot make the folder of the recordings");
    // Named as the game looks it up: the item's name less its extension.
    const std::string named =
        place.item.substr(0, place.item.size() - extensionOf(place.item).size()) + ".wav";
    const std::string making = "." + named + ".new";
    if (!voices->removeAll(making) ||
        !voices->writeFile(making, {reinterpret_cast<const char*>(wav.data()), wav.size()}) ||
        !voices->replace(making, named)) {
        const std::string problem = failed("Cannot save the recording of " + inQuotes(place.item));
        voices->removeAll(making);
        return problem;
    }
    for (const auto& recording : recordingNames(library, place)) {
        if (recording != named && !voices->removeAll(recording))
            return failed("Cannot remove the old recording " + inQuotes(recording));
    }
    return voices->flush() && group->flush() ? std::string() : failed("Cannot save the recording");
}

std::string removeRecordings(const std::filesystem::path& library, const LibraryPlace& place)
{
    const auto group = openAt(library, place.list, place.group);
    if (!group)
        return failed("Cannot open the group " + inQuotes(place.group));
    const auto voices = group->folder(voiceFolderName);
    if (!voices)
        return {};
    for (const auto& recording : recordingNames(library, place)) {
        if (!voices->removeAll(recording))
            return failed("Cannot remove the recording " + inQuotes(recording));
    }
    return voices->flush() ? std::string() : failed("Cannot save the removal");
}

std::string removeItem(const std::filesystem::path& library, const LibraryPlace& place)
{
    // Its recordings first: a picture left behind is still a whole word item.
    if (auto problem = removeRecordings(library, place); !problem.empty())
        return problem;
    const auto group = openAt(library, place.list, place.group);
    if (!group)
        return failed("Cannot open the group " + inQuotes(place.group));
    if (!group->removeAll(place.item))
        return failed("Cannot remove " + inQuotes(place.item));
    return group->flush() ? std::string() : failed("Cannot save the removal");
}

} // namespace lumble
