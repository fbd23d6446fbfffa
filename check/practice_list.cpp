#include "check/practice_list.h"

#include "check/results_report.h"
#include "game/word_voice.h"
#include "results/format/journal_name.h"

#include <algorithm>
#include <fstream>

namespace lumble {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// Copies one missed word's item, and its voice, into the list being made; why not, when it cannot.
std::string copyItem(const FolderLister& lister, const TextFileReader& reader, const fs::path& words,
                     const MissedWord& missed, const fs::path& practice)
{
    const auto from = words / missed.list / missed.group;
    if (missed.list.empty() || missed.group.empty() || missed.item.empty() ||
        !isRegularFile(from / missed.item))
        return missed.word + ": " + missed.list + "/" + missed.group + "/" + missed.item +
               " is no longer in the library";
    const auto to = practice / missed.group;
    if (fs::exists(to / missed.item))
        return missed.word + ": another " + missed.item + " is already in the list";
    fs::create_directories(to);
    fs::copy_file(from / missed.item, to / missed.item);
    const FolderEntry item{from / missed.item, missed.item};
    if (const auto voice = voiceAmong(lister.list(from / voiceFolderName), item, missed.word, std::nullopt)) {
        const fs::path& recording = std::get<Recording>(*voice).file;
        fs::create_directories(to / voiceFolderName);
        fs::copy_file(recording, to / voiceFolderName / recording.filename(),
                      fs::copy_options::skip_existing);
        return {};
    }
    if (const auto language = speechLanguageOf(reader, words / missed.list);
        language && !fs::exists(practice / speechFileName))
        std::ofstream(practice / speechFileName) << *language << '\n';
    return {};
}

// The list in place of the one before, whatever that one was; a link is replaced, not followed.
void replaceList(const fs::path& made, const fs::path& list)
{
    std::error_code error;
    const auto before = fs::symlink_status(list, error).type();
    if (before == fs::file_type::directory)
        fs::remove_all(list);
    else if (before != fs::file_type::not_found)
        fs::remove(list);
    fs::rename(made, list);
}

} // namespace

PracticeOutcome writePracticeList(const FolderLister& lister, const TextFileReader& reader,
                                  const fs::path& words, const std::string& player,
                                  std::chrono::system_clock::time_point now)
{
    PracticeOutcome outcome;
    const std::string name = safeNamePart(player);
    const auto report = readResults(words, now - practiceDays);
    const auto found = std::find_if(report.players.begin(), report.players.end(),
                                    [&name](const PlayerResults& results) { return results.player == name; });
    if (found == report.players.end() || found->missed.empty()) {
        outcome.problem = name + " missed no words in the last " + std::to_string(practiceDays.count()) +
                          " days: no practice list written";
        return outcome;
    }
    const std::string listName = "Practice " + name;
    // Made beside the library's lists under a hidden name, so the game never offers it half made.
    const auto making = words / ("." + listName + ".new");
    try {
        fs::remove_all(making);
        fs::create_directory(making);
        for (const auto& missed : found->missed) {
            if (outcome.words.size() == practiceWords)
                break;
            if (auto note = copyItem(lister, reader, words, missed, making); !note.empty())
                outcome.notes.push_back(std::move(note));
            else
                outcome.words.push_back(missed.word);
        }
        if (outcome.words.empty()) {
            fs::remove_all(making);
            outcome.problem = "none of the words " + name + " missed is still in the library";
            return outcome;
        }
        replaceList(making, words / listName);
        outcome.list = words / listName;
    } catch (const fs::filesystem_error& failure) {
        std::error_code ignored;
        fs::remove_all(making, ignored);
        outcome.words.clear();
        outcome.problem = std::string("cannot write the practice list: ") + failure.what();
    }
    return outcome;
}

} // namespace lumble
