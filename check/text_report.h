#pragma once

#include "check/library_check.h"

#include <ostream>

namespace lumble {

// The whole library, list by list and group by group, each item as the game will
// play it with its problems and what to do about them, then a summary line.
void writeTextReport(std::ostream& out, const LibraryCheck& check);

// "3 word lists, 6 groups, 32 word items: 2 problems, 1 note."
std::string summaryLine(const CheckCounts& counts);

// Why the words folder itself cannot be checked; empty when it can.
std::string libraryProblemText(const LibraryCheck& check);

} // namespace lumble
