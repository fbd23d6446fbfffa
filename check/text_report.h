#pragma once

#include "check/library_check.h"

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace lumble {

// The whole library, list by list and group by group, each item as the game will
// play it with its problems and what to do about them, then a summary line.
void writeTextReport(std::ostream& out, const LibraryCheck& check);

// The same report made as the check goes: each group's lines as soon as it is
// checked, and each list's once its groups are, so that the check keeps no items.
class TextReportWriter : public CheckReceiver {
public:
    void groupChecked(const CheckedGroup& group) override;
    void listChecked(const CheckedList& list) override;

    // Once the check is done; its lists need not hold their groups.
    void write(std::ostream& out, const LibraryCheck& check) const;
    int exitStatus(const LibraryCheck& check) const;

private:
    template <typename Write> std::string linesOf(Write write);
    CheckCounts countsWith(const LibraryCheck& check) const;

    // The lines of each list checked and of each of its groups, in order, one
    // piece each: a large list grows by a piece, never copying what it holds.
    std::vector<std::string> pieces_;
    std::vector<std::string> groupPieces_; // of the list being checked
    CheckCounts counts_;                   // of the lists and groups checked
};

// "3 word lists, 6 groups, 32 word items: 2 problems, 1 note."
std::string summaryLine(const CheckCounts& counts);

// Why the words folder itself cannot be checked; empty when it can.
std::string libraryProblemText(const LibraryCheck& check);

} // namespace lumble
