/*
 * Writes a new word list into the library. listBlocked checks beforehand that the name is free and
 * the library writable. writeList builds the list in a hidden folder named with the process's
 * number: the group, its pictures, their recordings, the speech language and the picture licences.
 * It then renames that folder to the list's name without replacing anything. On any failure it
 * removes the hidden folder and returns the problem. Problems come back as one sentence, or empty.
 */
#include "editor/list_writer.h"

#include "editor/in_quotes.h"
#include "text/translatable.h"

#include "disk/open_folder.h"
#include "game/word_voice.h"
#include "library/picture_licences.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumble {

namespace {

std::string reason()
{
    // Reads errno, so it must run right after the call that failed, before anything else can
    // change errno.
    return std::strerror(errno);
}

Sentence listExists(const std::filesystem::path& library, const std::string& name)
{
    return {QT_TRANSLATE_NOOP("lumble::Sentence",
                              "a list named %1 is already in %2; it is left as it is, so give "
                              "the new list another name"),
            {inQuotes(name), library.string()}};
}

Sentence libraryUnopened(const std::filesystem::path& library)
{
    return {QT_TRANSLATE_NOOP("lumble::Sentence", "cannot open the word library %1: %2"),
            {library.string(), reason()}};
}

std::string writeProblem(const std::filesystem::path& library)
{
    return "cannot write the list in " + library.string() + ": " + reason();
}

// The item's recording, named as the game looks it up: the item's name less its extension.
bool writeVoice(const OpenFolder& group, const NewItem& item)
{
    const auto voices = group.madeFolder(voiceFolderName, 0755);
    // stem drops only the last extension: "a ship.ship.svg" becomes "a ship.ship.wav".
    const std::string name = std::filesystem::path(item.name).stem().string() + ".wav";
    return voices &&
           voices->writeFile(name, {reinterpret_cast<const char*>(item.voice.data()), item.voice.size()}) &&
           voices->flush();
}

// Fills the list being made; the problem in one sentence, or empty.
std::string fill(const std::filesystem::path& library, const OpenFolder& made, const NewList& list)
{
    const auto group = made.madeFolder(list.group, 0755);
    if (!group)
        return writeProblem(library);
    for (const auto& item : list.items) {
        // The picture comes from the adult or the picture packages, named by a path of their own.
        const auto from = OpenFolder::open(item.picture.parent_path());
        // Checked on its own so that the message names the unreadable picture rather than the
        // library.
        if (!from || !from->file(item.picture.filename().string()))
            return "cannot read the picture " + item.picture.string() + ": " + reason();
        if (!group->copyFile(*from, item.picture.filename().string(), item.name) ||
            (!item.voice.empty() && !writeVoice(*group, item)))
            return writeProblem(library);
    }
    // The speech file holds the list's language and a newline.
    if (!made.writeFile(speechFileName, list.language + "\n") ||
        !made.writeFile(pictureLicencesFileName, list.licences) || !group->flush() || !made.flush())
        return writeProblem(library);
    return {};
}

} // namespace

Sentence listBlocked(const std::filesystem::path& library, const std::string& name)
{
    const auto folder = OpenFolder::open(library);
    if (!folder)
        return libraryUnopened(library);
    // Only ENOENT means nothing bears the name. Any other failure to open it counts as the name
    // being taken.
    if (folder->folder(name) || errno != ENOENT)
        return listExists(library, name);
    // AT_EACCESS checks write permission with the effective user and group IDs.
    if (::faccessat(folder->fd(), ".", W_OK, AT_EACCESS) != 0)
        return {QT_TRANSLATE_NOOP("lumble::Sentence", "cannot write in the word library %1: %2"),
                {library.string(), reason()}};
    return {};
}

std::string writeList(const std::filesystem::path& library, const NewList& list)
{
    const auto folder = OpenFolder::open(library);
    if (!folder)
        return libraryUnopened(library).english();
    // Hidden while it is made, so the game never offers half a list; the
    // process's number keeps two writers apart.
    const std::string making = "." + list.name + ".new-" + std::to_string(::getpid());
    // Clears a leftover hidden folder of the same name before making a fresh one.
    const auto made = folder->removeAll(making) ? folder->madeFolder(making, 0755) : std::nullopt;
    if (!made)
        return writeProblem(library);
    auto problem = fill(library, *made, list);
    // renameFree never replaces. EEXIST or ENOTEMPTY means a list of that name appeared after
    // listBlocked was asked.
    if (problem.empty() && !folder->renameFree(making, list.name))
        problem = errno == EEXIST || errno == ENOTEMPTY ? listExists(library, list.name).english()
                                                        : writeProblem(library);
    if (!problem.empty()) {
        folder->removeAll(making);
        return problem;
    }
    folder->flush();
    return {};
}

} // namespace lumble
