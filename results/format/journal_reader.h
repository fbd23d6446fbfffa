#pragma once

#include "results/format/journal_row.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>

namespace lumble {

// What reading one journal found.
struct JournalReading {
    std::size_t entries = 0; // rows read
    std::size_t skipped = 0; // rows that made no sense
    // One line on what did not make sense, with the first example; nothing when all did.
    std::optional<std::string> problem;
};

// Past this size a journal is no child's: a century of daily games is a tenth of it.
inline constexpr std::size_t longestJournal = 256 * 1024 * 1024;

// Reads a journal as far as it makes sense: its header names the columns (in
// any order; columns it does not know are passed over), each row that reads
// whole goes to `entry`, every other one is counted. A torn last line, from a
// write cut short, is passed over, and a whole one without its line end is
// read; past `longest` bytes reading stops. `entry` is given the line each row
// starts on. Memory stays bounded whatever the input.
using JournalEntryHandler = std::function<void(JournalEntry&& entry, std::size_t line)>;
JournalReading readJournal(std::istream& in, const JournalEntryHandler& entry,
                           std::size_t longest = longestJournal);

} // namespace lumble
