#pragma once

#include "text/sentence.h"

#include <string>
#include <string_view>
#include <variant>

namespace lumble {

// One word for a list: the phrase the child sees and the word to spell in it.
struct Entry {
    std::string phrase;
    std::string word;

    bool operator==(const Entry&) const = default;
};

// Why a typed entry cannot become a word item.
struct EntryProblem {
    std::string typed; // as typed, trimmed; empty when nothing was
    Sentence why;

    // In one English sentence for the adult: "“typed”: why".
    std::string sentence() const;

    bool operator==(const EntryProblem&) const = default;
};

// Reads what the adult typed: a word ("ship") or a phrase with its word between
// asterisks ("I can see a *ship*"). Spaces around it are dropped. It is an entry
// only if the game, reading the item's name, asks for exactly that word at
// exactly that place.
std::variant<Entry, EntryProblem> parseEntry(std::string_view typed);

// The name of the entry's picture in its group: "PHRASE.WORD.svg", or
// "WORD.svg" when the word is the whole phrase; another picture keeps its own
// extension (".jpg").
std::string itemName(const Entry& entry, std::string_view extension = ".svg");

} // namespace lumble
