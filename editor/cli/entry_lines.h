#pragma once

#include "editor/entry.h"

#include <istream>
#include <string>
#include <vector>

namespace lumble {

struct ReadEntries {
    std::vector<Entry> entries;
    std::string problem; // the first entry that cannot be one, and why
};

// The entries of a text, one a line, blank lines skipped; `source` names the
// text in a problem ("list.txt", "standard input").
ReadEntries readEntryLines(std::istream& text, const std::string& source);

// The entries given as arguments, after those already read.
void addEntries(ReadEntries& read, const std::vector<std::string>& typed);

} // namespace lumble
