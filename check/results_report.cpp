#include "check/results_report.h"

#include "results/format/journal_name.h"
#include "results/format/journal_reader.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <istream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace lumble {

namespace {

struct GameKey {
    std::string machine;
    std::chrono::system_clock::time_point started;
    std::string list;
    auto operator<=>(const GameKey&) const = default;
};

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
    void add(const JournalEntry& entry);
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
std::string name;
std::map<GameKey, GamePlayed> games;
void ResultsGathering::add(const JournalEntry& entry)
{
    const auto& word = entry.word;
    if (word.finished < since_)
        return;
    auto player = std::find_if(players_.begin(), players_.end(),
                               [&entry](const Player& known) { return known.name == entry.player; });
    if (player == players_.end())
        player = players_.insert(players_.end(), Player{entry.player, {}, {}, {}});
    auto& game = player->games[{entry.machine, word.gameStarted, word.list}];
    game.started = word.gameStarted;
    game.list = word.list;
    game.points += word.points;
    game.letters += word.letters;
    ++game.words;
    if (word.wrongKeys.empty() && word.hints == 0)
        return;
    auto& missed = player->missed[caseFoldKey(word.word)];
    if (missed.times == 0 || word.finished >= missed.last)
        missed = {word.word, missed.times, word.finished, word.list, word.group, word.item};
    ++missed.times;
    for (const auto& key : word.wrongKeys) {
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
        std::stable_sort(result.games.begin(), result.games.end(),
                         [](const GamePlayed& a, const GamePlayed& b) { return a.started < b.started; });
        results.push_back(std::move(result));
    }
    std::sort(results.begin(), results.end(),
              [](const PlayerResults& a, const PlayerResults& b) { return a.player < b.player; });
    return results;
}

// Opens a journal without following a link or waiting on a FIFO; nothing when it is no regular file.
int openJournal(int folder, const char* fileName, std::string& problem)
{
    const int fd = ::openat(folder, fileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat facts {};
    if (fd >= 0 && ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode))
        return fd;
    problem = fd < 0 ? std::string("cannot be read: ") + std::strerror(errno) : "not a file";
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

ResultsReport readResults(const std::filesystem::path& words, std::chrono::system_clock::time_point since)
{
    ResultsReport report;
    report.folder = words / resultsFolderName;
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(report.folder, error)) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with('.'))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    const int folder = ::open(report.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ResultsGathering gathering(since);
    for (const auto& name : names) {
        const auto shown = toNfc(name);
        if (!name.ends_with(".csv")) {
            report.problems.push_back({shown, "not a journal: its name does not end in .csv"});
            continue;
        }
        std::string problem;
        const int fd = folder < 0 ? -1 : openJournal(folder, name.c_str(), problem);
        if (fd < 0) {
            report.problems.push_back({shown, problem});
            continue;
        }
        __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::in);
        std::istream in(&buffer);
        const auto reading = readJournal(in, [&gathering](JournalEntry&& entry) { gathering.add(entry); });
        ++report.journals;
        report.rows += reading.entries;
        if (reading.problem)
            report.problems.push_back({shown, *reading.problem});
    }
    if (folder >= 0)
        ::close(folder);
    report.players = gathering.players();
    return report;
}

} // namespace lumble
