#pragma once

#include "results/format/journal_row.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace lumble {

// One game as the journal shows it: the words finished in it.
struct GamePlayed {
    std::chrono::system_clock::time_point started;
    std::string list;
    int points = 0;
    int letters = 0; // points possible
    int words = 0;
};

// A word a player missed (it took a wrong key or a hint), where it was last played from.
struct MissedWord {
    std::string word;
    int times = 0;
    std::chrono::system_clock::time_point last;
    std::string list;
    std::string group;
    std::string item;
};

// `expected` typed as `typed`, so many times.
struct ConfusedLetter {
    WrongKey key;
    int times = 0;
};

struct PlayerResults {
    std::string player;
    std::vector<GamePlayed> games;        // oldest first
    std::vector<MissedWord> missed;       // most missed first
    std::vector<ConfusedLetter> confused; // most confused first
};

struct JournalProblem {
    std::string file;
    std::string problem;
};

struct ResultsReport {
    std::filesystem::path folder; // the .results folder
    int journals = 0;
    std::size_t rows = 0;
    std::vector<PlayerResults> players; // in name order
    std::vector<JournalProblem> problems;
    std::string unreadable; // why the folder itself could not be read; empty when it could
};

// Reads every journal in a library's .results folder (none is followed as a
// link). Each file that does not read whole gives one problem, and so does each
// row whose list, group or item is not one plain name: such a row is counted,
// but its word keeps no place in the library.
ResultsReport readResults(const std::filesystem::path& words,
                          std::chrono::system_clock::time_point since = {});

} // namespace lumble
