/*
 * Turns typed entries, from a text's lines or from arguments, into one ReadEntries and stops at
 * the first problem. Both paths go through add, which parses each entry and rejects any entry
 * whose itemName matches one already kept. Once problem is set, every later entry is ignored, so
 * only the first problem is ever reported.
 */
#include "editor/cli/entry_lines.h"

#include "editor/in_quotes.h"

#include <algorithm>

namespace lumble {

namespace {

// Adds one entry, or notes why it cannot be one; `where` says where it was read.
void add(ReadEntries& read, std::string_view typed, const std::string& where)
{
    // The first problem sticks: later entries are neither parsed nor added.
    if (!read.problem.empty())
        return;
    const auto parsed = parseEntry(typed);
    if (const auto* problem = std::get_if<EntryProblem>(&parsed)) {
        read.problem = where + problem->sentence();
        return;
    }
    const auto& entry = std::get<Entry>(parsed);
    // Two entries clash when itemName gives the same for both, however differently they were
    // typed.
    const auto same = [&entry](const Entry& other) { return itemName(other) == itemName(entry); };
    if (std::any_of(read.entries.begin(), read.entries.end(), same)) {
        read.problem = where + inQuotes(typed) + " is given twice; a list holds each picture once";
        return;
    }
    read.entries.push_back(entry);
}

} // namespace

ReadEntries readEntryLines(std::istream& text, const std::string& source)
{
    ReadEntries read;
    std::string line;
    // Counting starts at 1 and includes blank lines, so a problem names the line as an editor
    // numbers it. A line of only spaces, tabs or carriage returns is skipped.
    for (int number = 1; std::getline(text, line); ++number) {
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            add(read, line, "line " + std::to_string(number) + " of " + source + ": ");
    }
    return read;
}

void addEntries(ReadEntries& read, const std::vector<std::string>& typed)
{
    for (const auto& entry : typed)
        add(read, entry, {});
}

} // namespace lumble
