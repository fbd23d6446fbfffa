#pragma once

#include "game/game_state.h"
#include "platform/random_source.h"

#include <optional>
#include <string>
#include <vector>

namespace lumble {

// A new game of the chosen word list: its items in a shuffled queue, both
// counters at zero, started at `now`. Nothing is presented yet.
void startGame(GameState& state, std::optional<FolderEntry> wordFolder, std::vector<FolderEntry> items,
               RandomSource& random, std::chrono::system_clock::time_point now);

struct WordPresentation {
    bool presented = false; // false: the queue ran out, the game is over
    // The banner for a name whose named word the phrase lacks.
    std::optional<std::string> warning;
    // Items taken from the queue and passed over: with no word to spell they could never be finished.
    std::vector<FolderEntry> skipped;
};

// Takes items from the front of WordList until one has a word to spell, makes
// it WordFile with its phrase pieces, and starts its points: one per character.
// With an empty queue nothing of the last word changes.
WordPresentation presentNextWord(GameState& state, RandomSource& random,
                                 std::chrono::system_clock::time_point now);

// The journal's facts of the word just finished, at `now`.
FinishedWord finishedWord(const GameState& state, std::chrono::system_clock::time_point now);

// The child of `players` at `index` plays from now on; nothing changes for an index out of range.
void choosePlayer(GameState& state, std::size_t index);

// Where a new game begins: the players page when there are players, so the next child chooses.
Page pageBeforeGame(const GameState& state);

// After an unexpected failure: no game in play, so Start begins a clean one.
void abandonGame(GameState& state);

} // namespace lumble
