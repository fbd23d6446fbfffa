#pragma once

#include "check/finding.h"
#include "check/picture_probe.h"
#include "check/voice_probe.h"
#include "game/phrase.h"
#include "platform/folder_lister.h"
#include "platform/text_file_reader.h"

#include <filesystem>
#include <vector>

namespace lumble {

// One voice a word item can have.
struct ItemVoice {
    enum class Kind { none, recording, computer };

    Kind kind = Kind::none;
    std::string recording;    // its name in the group's voice folder
    double seconds = 0;       // its length, when it was opened
    std::string language;     // the computer voice's
    double speechSeconds = 0; // of the recording, when it was opened

    bool operator==(const ItemVoice&) const = default;
};

// One word item as the game will play it.
struct CheckedItem {
    std::string name; // as the entry's name is shown: NFC UTF-8
    std::string phrase;
    // Every way the game can present it: one, or one for each different word
    // the random draw can choose. Empty when the game skips it.
    std::vector<PhrasePieces> plays;
    PictureFacts picture;
    // One voice, or one for each different voice the random draw can give.
    std::vector<ItemVoice> voices;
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

// Takes the check as it goes. A check given one hands each group over as soon as
// it is checked instead of keeping it, so that a library of 100,000 items is not
// held whole.
class CheckReceiver {
public:
    virtual ~CheckReceiver() = default;
    virtual void groupChecked(const CheckedGroup& group) = 0;
    // After the list's groups, with its own findings.
    virtual void listChecked(const CheckedList& list) = 0;
};

// Walks the library as the game does: the lists the start page offers, the items
// Start gathers from each, each item's phrase pieces and voice. Pictures and
// recordings are opened through the probes when there are any. Only reads.
LibraryCheck checkLibrary(const FolderLister& lister, const TextFileReader& reader,
                          const std::filesystem::path& words, PictureProbe* pictures, VoiceProbe* voices,
                          CheckReceiver* receiver = nullptr);

struct CheckCounts {
    int lists = 0;
    int groups = 0;
    int items = 0;
    int problems = 0;
    int notes = 0;

    CheckCounts& operator+=(const CheckCounts& more);
};
CheckCounts countOf(const LibraryCheck& check);
// The group itself, its items and their findings.
CheckCounts countOf(const CheckedGroup& group);
// Findings alone: the problems and the notes among them.
CheckCounts countOf(const std::vector<Finding>& findings);

// 0: nothing wrong; 1: problems; 2: the library cannot be read.
int exitStatusOf(const LibraryCheck& check);
int exitStatusOf(ListingProblem problem, const CheckCounts& counts);

} // namespace lumble
