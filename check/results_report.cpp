/*
 * Reads every journal in a library's results folder into a ResultsReport. readResults opens the
 * folder, drops dot-names, sorts the rest and hands each .csv name to readOneJournal.
 * readOneJournal feeds every row to one ResultsGathering and records unreadable files and unplain
 * rows as problems. ResultsGathering keeps per-player maps of games, missed words and confused
 * letters, keyed so that repeats merge. players() then turns these maps into sorted vectors, most
 * frequent first.
 */
#include "check/results_report.h"

#include "disk/open_folder.h"
#include "results/format/journal_name.h"
#include "results/format/journal_reader.h"
#include "text/plain_name.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <map>

namespace lumble {

namespace {

// A game is told apart by machine, start time and list, so two machines starting the same list at
// the same moment stay separate games. The defaulted comparison gives the map its order.
struct GameKey {
    std::string machine;
    std::chrono::system_clock::time_point started;
    std::string list;
    auto operator<=>(const GameKey&) const = default;
};

// Copies the map's values and sorts them by times, highest first. stable_sort keeps ties in the
// map's key order, so words missed equally often stay in order of their case-folded text.
template <typename Item, typename Key> std::vector<Item> mostFirst(const std::map<Key, Item>& counted)
{
    std::vector<Item> items;
    for (const auto& [key, item] : counted)
        items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.times > b.times; });
    return items;
}

// Gathers the report from finished words, player by player. A `since` leaves
// out the words finished before it.
class ResultsGathering {
public:
    explicit ResultsGathering(std::chrono::system_clock::time_point since) : since_(since) {}
    // `placeKnown`: the entry's list, group and item may be looked for in the library.
    void add(const JournalEntry& entry, bool placeKnown);
    std::vector<PlayerResults> players() const;

private:
    struct Player {
        std::string name;
        std::map<GameKey, GamePlayed> games;
        std::map<std::string, MissedWord> missed; // by the word's case-folded text
        std::map<std::pair<std::string, std::string>, ConfusedLetter> confused;
    };
    std::chrono::system_clock::time_point since_;
    std::vector<Player> players_;
};
void ResultsGathering::add(const JournalEntry& entry, bool placeKnown)
{
    const auto& word = entry.word;
    // Words finished before `since` are ignored entirely, including their part in a game's totals.
    if (word.finished < since_)
        return;
    // Players are matched by exact name. A new name is appended in first-seen order and only
    // sorted in players().
    auto player = std::find_if(players_.begin(), players_.end(),
                               [&entry](const Player& known) { return known.name == entry.player; });
    if (player == players_.end())
        player = players_.insert(players_.end(), Player{entry.player, {}, {}, {}});
    // Every finished word adds to its game whether missed or not: its points, its possible letters
    // and one to the word count.
    auto& game = player->games[{entry.machine, word.gameStarted, word.list}];
    game.started = word.gameStarted;
    game.list = word.list;
    game.points += word.points;
    game.letters += word.letters;
    ++game.words;
    // A word counts as missed only when it had a wrong key or a hint.
    if (word.wrongKeys.empty() && word.hints == 0)
        return;
    auto& missed = player->missed[caseFoldKey(word.word)];
    // The first miss, or any miss at least as recent as the stored one, replaces the record but
    // keeps its count, so the shown spelling and place are the latest. Example: misses at 9:00
    // from list A and at 8:00 from list B, read in either order, end with times 2, last 9:00 and
    // list A. A row whose place is not plain keeps no list, group or item.
    if (missed.times == 0 || word.finished >= missed.last)
        missed = placeKnown
                     ? MissedWord{word.word, missed.times, word.finished, word.list, word.group, word.item}
                     : MissedWord{word.word, missed.times, word.finished, {}, {}, {}};
    ++missed.times;
    for (const auto& key : word.wrongKeys) {
        // Confusions merge regardless of case, and the WrongKey seen last is the one kept for
        // display.
        auto& confused = player->confused[{caseFoldKey(key.typed), caseFoldKey(key.expected)}];
        confused.key = key;
        ++confused.times;
    }
}

std::vector<PlayerResults> ResultsGathering::players() const
{
    std::vector<PlayerResults> results;
    for (const auto& player : players_) {
        PlayerResults result{player.name, {}, mostFirst(player.missed), mostFirst(player.confused)};
        for (const auto& [key, game] : player.games)
            result.games.push_back(game);
        // Games come out of the map in key order, machine first, so they are re-sorted by start
        // time; stable_sort keeps games that started together in key order.
        std::stable_sort(result.games.begin(), result.games.end(),
                         [](const GamePlayed& a, const GamePlayed& b) { return a.started < b.started; });
        results.push_back(std::move(result));
    }
    // Players are ordered by plain string comparison of their names.
    std::sort(results.begin(), results.end(),
              [](const PlayerResults& a, const PlayerResults& b) { return a.player < b.player; });
    return results;
}

// Rows naming a place outside the library are shown this many times a journal, then counted.
constexpr std::size_t unsafeRowsShown = 10;

bool placeIsPlain(const FinishedWord& word)
{
    return isPlainName(word.list) && isPlainName(word.group) && isPlainName(word.item);
}

// Reads one journal into `gathering`; what did not read, and rows whose place
// is no name in the library, go to the report's problems.
void readOneJournal(const OpenFolder& folder, const std::string& name, ResultsGathering& gathering,
                    ResultsReport& report)
{
    const auto shown = toNfc(name);
    FileHandle file = folder.file(name);
    // errno from the failed open decides the text: EINVAL, ELOOP or EISDIR read as not a file, and
    // anything else as the system's message.
    if (!file) {
        report.problems.push_back({shown, errno == EINVAL || errno == ELOOP || errno == EISDIR
                                              ? "not a file"
                                              : std::string("cannot be read: ") + std::strerror(errno)});
        return;
    }
    // The handle gives up its file to the stream buffer, which the istream then reads through.
    __gnu_cxx::stdio_filebuf<char> buffer(file.release(), std::ios::in);
    std::istream in(&buffer);
    std::size_t unsafeRows = 0;
    const auto reading = readJournal(in, [&](JournalEntry&& entry, std::size_t line) {
        const bool plain = placeIsPlain(entry.word);
        // The first ten unplain rows each get a problem naming their line; later ones are only
        // counted. Example: 13 such rows give ten line problems and one saying 3 more.
        if (!plain && ++unsafeRows <= unsafeRowsShown)
            report.problems.push_back(
                {shown, "line " + std::to_string(line) +
                            ": its list, group or item is not one plain name in the "
                            "library; the word is counted, but no file is opened for it"});
        // An unplain row still counts for its game and its misses, but with placeKnown false, so
        // its MissedWord gets no place.
        gathering.add(entry, plain);
    });
    if (unsafeRows > unsafeRowsShown)
        report.problems.push_back({shown, std::to_string(unsafeRows - unsafeRowsShown) +
                                              " more rows whose list, group or item is not one plain name"});
    // The journal and its rows are counted even when reading ended with a problem.
    ++report.journals;
    report.rows += reading.entries;
    if (reading.problem)
        report.problems.push_back({shown, *reading.problem});
}

} // namespace

ResultsReport readResults(const std::filesystem::path& words, std::chrono::system_clock::time_point since)
{
    ResultsReport report;
    report.folder = words / resultsFolderName;
    // The folder may be a link to a share, as the game allows; what lies inside it is not followed.
    const auto folder = OpenFolder::open(report.folder);
    auto names = folder ? folder->names() : std::nullopt;
    // Either the folder failing to open or its names failing to list gives unreadable and a report
    // with no players.
    if (!names) {
        report.unreadable =
            std::string("cannot read the folder ") + report.folder.string() + ": " + std::strerror(errno);
        return report;
    }
    // Dot-names are skipped and the rest sorted, so journals are read, and their problems
    // reported, in name order.
    std::erase_if(*names, [](const std::string& name) { return name.starts_with('.'); });
    std::sort(names->begin(), names->end());
    ResultsGathering gathering(since);
    for (const auto& name : *names) {
        if (!name.ends_with(".csv"))
            report.problems.push_back({toNfc(name), "not a journal: its name does not end in .csv"});
        else
            readOneJournal(*folder, name, gathering, report);
    }
    report.players = gathering.players();
    return report;
}

} // namespace lumble
