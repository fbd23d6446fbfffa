#pragma once

#include "platform/word_journal.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumble {

// The journal's columns, in order, as its header row names them.
inline constexpr std::array<std::string_view, 13> journalColumns{
    "game started", "word finished", "player",     "machine", "list",   "group",  "item",
    "word",         "letters",       "wrong keys", "hints",   "points", "seconds"};

// A finished word as the journal keeps it, with who played it where.
struct JournalEntry {
    FinishedWord word;
    std::string player;
    std::string machine;

    bool operator==(const JournalEntry&) const = default;
};

// The header row, and the row of one entry, each a CSV record with its line end.
std::string journalHeader();
std::string journalRow(const JournalEntry& entry);

// The journal's cells of an entry, before CSV quoting.
std::vector<std::string> journalCells(const JournalEntry& entry);

// A time in local time, written with strftime's `format`.
std::string localTimeText(std::chrono::system_clock::time_point time, const char* format);

// ISO 8601 local time with its offset, to the second: 2026-12-14T09:05:12+01:00.
std::string isoLocalTime(std::chrono::system_clock::time_point time);
// That form read back (also with Z or without the offset's colon), for the years
// 1970 to 2200; nothing when it is not one.
std::optional<std::chrono::system_clock::time_point> parseIsoTime(std::string_view text);

// The wrong keys column: `typed>expected` pairs separated by spaces, with a
// backslash before a backslash, a space or a > inside a key, and control
// characters written \xHH, so that the column reads back unambiguously.
std::string wrongKeysText(const std::vector<WrongKey>& keys);
std::optional<std::vector<WrongKey>> parseWrongKeys(std::string_view text);

// Seconds with one decimal, from presentation to finish.
std::string secondsText(std::chrono::system_clock::duration duration);

} // namespace lumble
