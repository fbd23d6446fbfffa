/*
 * Writes a practice word list of a player's recent misses into the library. writePracticeList
 * reads the results and refuses when the target name holds a list without the .practice mark. It
 * then builds the new list under a hidden .new folder, fills it with copyItem and copyVoice, and
 * swaps it in with putInPlace through a hidden .old name. Every folder is reached through
 * OpenFolder handles. Several steps read errno straight after a failed call to word their message,
 * so nothing may run between that call and the read.
 */
#include "check/practice_list.h"

#include "check/results_report.h"
#include "disk/open_folder.h"
#include "game/word_voice.h"
#include "results/format/journal_name.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumble {

namespace fs = std::filesystem;

namespace {

// Marks a list this command made: the only list it ever replaces.
constexpr const char* madeHereName = ".practice";
// Only the mark file's presence is tested by mayReplace; this text is for a person who opens the
// folder.
constexpr std::string_view madeHereText =
    "Made by lumble-check --practice, which replaces this list when asked again.\n";
constexpr mode_t folderMode = 0755;

std::string placeText(const MissedWord& missed)
{
    return missed.list + "/" + missed.group + "/" + missed.item;
}

// The missed word's recording, when its group has one, copied beside its item.
void copyVoice(const FolderLister& lister, const fs::path& words, const MissedWord& missed,
               const OpenFolder& group, const OpenFolder& to)
{
    // The item is described as the game sees it, so voiceAmong picks the recording the game would
    // play; with no voice the item is copied alone.
    const FolderEntry item{words / missed.list / missed.group / missed.item, missed.item};
    const auto listing = lister.list(words / missed.list / missed.group / voiceFolderName);
    const auto voice = voiceAmong(listing, item, missed.word, std::nullopt);
    if (!voice)
        return;
    // Only the file name is kept, because the copy is looked up again by name through the group's
    // voice folder handle.
    const std::string recording = std::get<Recording>(*voice).file.filename().string();
    const auto voices = group.folder(voiceFolderName);
    // The new voice folder is made only when the source group's voice folder opens.
    const auto toVoices = voices ? to.madeFolder(voiceFolderName, folderMode) : std::nullopt;
    if (toVoices)
        toVoices->copyFile(*voices, recording);
}

// Copies one missed word's item, and its voice or its list's computer voice,
// into the list being made; why not, when it cannot. Every name is one plain
// name looked up beneath the library, never through a link.
std::string copyItem(const FolderLister& lister, const fs::path& words, const OpenFolder& library,
                     const MissedWord& missed, const OpenFolder& practice)
{
    const std::string& word = missed.word;
    if (missed.list.empty())
        return word + ": the journal names no place in the library for it";
    const auto list = library.folder(missed.list);
    const auto group = list ? list->folder(missed.group) : std::nullopt;
    // A group that still opens but lacks the item gets the same note as a missing group.
    if (!group || !group->file(missed.item))
        return word + ": " + placeText(missed) + " is no longer in the library";
    const auto to = practice.madeFolder(missed.group, folderMode);
    // errno is read right after the failed call: EEXIST is reported as a name clash inside the new
    // list, and anything else with its system message.
    if (!to || !to->copyFile(*group, missed.item))
        return word + (errno == EEXIST ? ": another " + missed.item + " is already in the list"
                                       : ": cannot copy " + placeText(missed) + ": " + std::strerror(errno));
    copyVoice(lister, words, missed, *group, *to);
    // The list's computer-voice file goes to the top of the practice list, for each copied item
    // whose own list has one.
    if (list->file(speechFileName))
        practice.copyFile(*list, speechFileName);
    // An empty note means the item was copied.
    return {};
}

bool markMadeHere(const OpenFolder& practice)
{
    const FileHandle mark = practice.newFile(madeHereName, 0644);
    return mark && writeAll(mark.get(), madeHereText);
}

// Whether `name` is free, or holds a list this command made.
bool mayReplace(const OpenFolder& library, const std::string& name)
{
    const auto list = library.folder(name);
    if (list)
        return static_cast<bool>(list->file(madeHereName));
    // A name that cannot be opened is free only when it does not exist; any other error keeps it
    // in the way.
    return errno == ENOENT;
}

// The list made, in place of the one this command made before.
bool putInPlace(const OpenFolder& library, const std::string& making, const std::string& name)
{
    const std::string old = "." + name + ".old";
    // A leftover .old folder from an earlier run is cleared first, so the rename below has a free
    // target.
    if (!library.removeAll(old))
        return false;
    const bool hadOne = library.renameFree(name, old);
    // ENOENT here is the first run, when there is no previous list to move aside.
    if (!hadOne && errno != ENOENT)
        return false;
    // If this fails, the previous list stays under the .old name.
    if (!library.renameFree(making, name))
        return false;
    // The previous list is deleted only once the new one holds its name.
    return !hadOne || library.removeAll(old);
}

} // namespace

PracticeOutcome writePracticeList(const FolderLister& lister, const fs::path& words,
                                  const std::string& player, std::chrono::system_clock::time_point now)
{
    PracticeOutcome outcome;
    const std::string name = safeNamePart(player);
    // Only results from the last practiceDays before now are read.
    const auto report = readResults(words, now - practiceDays);
    const auto found = std::find_if(report.players.begin(), report.players.end(),
                                    [&name](const PlayerResults& results) { return results.player == name; });
    // A player not found, or found with no misses, leaves the library untouched.
    if (found == report.players.end() || found->missed.empty()) {
        outcome.problem = name + " missed no words in the last " + std::to_string(practiceDays.count()) +
                          " days: no practice list written";
        return outcome;
    }
    const std::string listName = "Practice " + name;
    const auto library = OpenFolder::open(words);
    // The message depends on whether the library opened; errno comes from that open or from
    // mayReplace.
    if (!library || !mayReplace(*library, listName)) {
        outcome.problem = library ? "the list \"" + listName +
                                        "\" is in the way and was not made by lumble-check: rename it, "
                                        "then ask again"
                                  : "cannot open " + words.string() + ": " + std::strerror(errno);
        return outcome;
    }
    // Made beside the library's lists under a hidden name, so the game never offers it half made.
    const std::string making = "." + listName + ".new";
    // A .new folder left by an interrupted run is removed before a fresh one is made, and the
    // folder is made only if that removal succeeded.
    const auto practice = library->removeAll(making) ? library->madeFolder(making, folderMode) : std::nullopt;
    if (!practice || !markMadeHere(*practice)) {
        outcome.problem = "cannot write the practice list: " + std::string(std::strerror(errno));
        library->removeAll(making);
        return outcome;
    }
    // Misses are taken in the report's order. One that cannot be copied adds a note and does not
    // count toward practiceWords, so with 10 copied and 2 skipped, 12 misses are walked.
    for (const auto& missed : found->missed) {
        if (outcome.words.size() == practiceWords)
            break;
        if (auto note = copyItem(lister, words, *library, missed, *practice); !note.empty())
            outcome.notes.push_back(std::move(note));
        else
            outcome.words.push_back(missed.word);
    }
    // With nothing copied the half-made folder is removed, and words is cleared so the outcome
    // lists none.
    if (outcome.words.empty() || !putInPlace(*library, making, listName)) {
        outcome.problem = outcome.words.empty()
                              ? "none of the words " + name + " missed is still in the library"
                              : "cannot put the practice list in place: " + std::string(std::strerror(errno));
        outcome.words.clear();
        library->removeAll(making);
        return outcome;
    }
    // list is set only here, on success.
    outcome.list = words / listName;
    return outcome;
}

} // namespace lumble
