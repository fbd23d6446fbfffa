#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace lumble {

// A key that did not match: what the child typed and the letter the word wanted there.
struct WrongKey {
    std::string typed;
    std::string expected;

    bool operator==(const WrongKey&) const = default;
};

// Everything the adult's journal keeps of one word spelled to its end.
struct FinishedWord {
    std::chrono::system_clock::time_point gameStarted;
    std::chrono::system_clock::time_point presented;
    std::chrono::system_clock::time_point finished;
    std::string list;  // the word list's name
    std::string group; // the word group's name
    std::string item;  // the word item's file name
    std::string word;  // the word spelled
    int letters = 0;   // the points it offered
    std::vector<WrongKey> wrongKeys;
    int hints = 0;
    int points = 0;
    // Who spelled it, as they chose their name; empty: whoever is logged in.
    std::string player;

    bool operator==(const FinishedWord&) const = default;
};

// Where the game tells what a child did, for the adult who asked to keep it.
// Telling never waits: the keeping, if any, happens elsewhere.
class WordJournal {
public:
    virtual ~WordJournal() = default;
    virtual void wordFinished(FinishedWord word) = 0;
};

} // namespace lumble
