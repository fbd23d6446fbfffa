#pragma once

#include "editor/entry.h"
#include "editor/picture_finder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumble {

struct ListRequest {
    std::filesystem::path library;
    std::string name;
    std::string group;
    std::string language; // for .speak
    std::vector<Entry> entries;
};

struct ListOutcome {
    std::vector<std::string> lines;   // one an entry: its word and its picture, or none
    std::vector<std::string> missing; // the words left out for want of a picture
    std::size_t written = 0;          // word items in the list written
    std::string problem;              // why nothing was written, when that was not asked
};

// Why a name cannot be a list's or a group's ("list", "group"): empty when it can.
std::string nameProblem(const std::string& name, const std::string& what);

// Finds a picture for every entry and writes the list of those that got one,
// with their licences; nothing when none did.
ListOutcome makeList(const ListRequest& request, const PictureFinder& pictures);

} // namespace lumble
