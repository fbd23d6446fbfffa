#pragma once

#include "platform/folder_lister.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace lumble {

// How long ago a missed word still counts for practice.
inline constexpr std::chrono::days practiceDays{14};
// The most words a practice list holds.
inline constexpr std::size_t practiceWords = 10;

struct PracticeOutcome {
    std::filesystem::path list; // the word list written; empty when none was
    std::vector<std::string> words;
    std::vector<std::string> notes; // missed words that could not be copied, and why
    std::string problem;            // why no list was written
};

// Writes the word list "Practice PLAYER" into the library: copies of the word
// items of the words PLAYER missed most in the last 14 days before `now`, most
// missed first, at most 10, each with its recording, and the computer voice
// where the item's own list had one. It replaces that list once the new one is
// complete, and only when this command made it. Every file is opened beneath
// the library by the journal's names, which must each be one plain name, and
// never through a link; nothing is written outside the new list.
// The recordings are chosen as the game chooses them, through `lister`.
PracticeOutcome writePracticeList(const FolderLister& lister, const std::filesystem::path& words,
                                  const std::string& player, std::chrono::system_clock::time_point now);

} // namespace lumble
