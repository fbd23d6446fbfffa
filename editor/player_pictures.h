#pragma once

#include "library/players.h"
#include "text/sentence.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumble {

// The children who may play, as the game finds them in the library's .players.
std::vector<Player> playersOf(const std::filesystem::path& library);

// Why `name` cannot be a child's new name beside `players`, in one sentence for
// the adult; empty when it can. The game must read it back exactly: one plain
// name, not hidden, not another child's whatever its case.
Sentence playerNameProblem(const std::string& name, const std::vector<Player>& players);

// Each returns the problem in one sentence, or empty. Nothing is written
// outside the library's .players, no link is followed out of it, and nothing
// there is replaced.

// Copies `picture` into .players as NAME plus its own extension in lower case.
// It is written under a hidden name and then renamed, so the game never finds
// half a picture.
std::string addPlayer(const std::filesystem::path& library, const std::string& name,
                      const std::filesystem::path& picture);

// Gives the child's picture the new name; results kept under the old one stay.
std::string renamePlayer(const std::filesystem::path& library, const Player& player,
                         const std::string& newName);

// Removes the child's picture, and so the child from the first page; their results stay.
std::string removePlayer(const std::filesystem::path& library, const Player& player);

} // namespace lumble
