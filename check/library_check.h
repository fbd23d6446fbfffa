#pragma once

#include "check/finding.h"
#include "check/picture_probe.h"
#include "game/phrase.h"
#include "platform/folder_lister.h"

#include <filesystem>
#include <vector>

namespace lumble {

// One word item as the game will play it.
struct CheckedItem {
    std::string name; // as the entry's name is shown: NFC UTF-8
    std::string phrase;
    // Every way the game can present it: one, or one for each different word
    // the random draw can choose. Empty when the game skips it.
    std::vector<PhrasePieces> plays;
    PictureFacts picture;
    std::vector<Finding> findings;
};

struct CheckedGroup {
    FolderEntry entry;
    std::vector<CheckedItem> items;
    std::vector<Finding> findings;
};

struct CheckedList {
    FolderEntry entry;
    std::vector<CheckedGroup> groups;
    std::vector<Finding> findings;
};

struct LibraryCheck {
    std::filesystem::path words;
    ListingProblem problem = ListingProblem::none; // of the words folder itself
    std::vector<CheckedList> lists;                // the rows of the start page, in order
    std::vector<Finding> findings;                 // about entries of words that are no lists
};

// Walks the library as the game does: the lists the start page offers, the items
// Start gathers from each, each item's phrase pieces. Pictures are opened through
// `probe` when there is one. Only reads.
LibraryCheck checkLibrary(const FolderLister& lister, const std::filesystem::path& words,
                          PictureProbe* probe);

struct CheckCounts {
    int lists = 0;
    int groups = 0;
    int items = 0;
    int problems = 0;
    int notes = 0;
};
CheckCounts countOf(const LibraryCheck& check);

// 0: nothing wrong; 1: problems; 2: the library cannot be read.
int exitStatusOf(const LibraryCheck& check);

} // namespace lumble
