#pragma once

#include "text/sentence.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumble {

struct NewItem {
    std::string name;              // the word item's name, one plain name
    std::filesystem::path picture; // the picture copied under that name
    // The adult's recording of it as a WAV file, kept in the group's voice
    // folder under the item's name; empty: the list's computer voice says it.
    std::vector<std::uint8_t> voice;
};

struct NewList {
    std::string name;     // the word list, one plain name
    std::string group;    // its one group, one plain name
    std::string language; // the first line of its .speak
    std::vector<NewItem> items;
    std::string licences; // the text of its licences file
};

// Why the list cannot be written into the library, checked before any work:
// the library is no folder we can open, or an entry of that name exists.
// Empty when nothing stands in the way.
Sentence listBlocked(const std::filesystem::path& library, const std::string& name);

// Writes the whole list under a hidden name inside the library, then renames
// it into place, never over an existing entry: the library holds the whole
// list or nothing of it. Nothing is written outside the library, and no link
// is followed out of it. The problem in one sentence, or empty.
std::string writeList(const std::filesystem::path& library, const NewList& list);

} // namespace lumble
