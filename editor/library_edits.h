#pragma once

#include "editor/entry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumble {

// Where a word list, a group or a word item lies in the library: its names as
// the disk has them, each one plain name, reached from the library's folder
// without following a link.
struct LibraryPlace {
    std::string list;
    std::string group; // empty for the list itself
    std::string item;  // empty for a list or a group
};

// Each returns the problem in one sentence, or empty. A rename never replaces
// anything: a name already taken is a problem.

// Gives the list or group at `place` the name `to`.
std::string renameFolder(const std::filesystem::path& library, const LibraryPlace& place,
                         const std::string& to);

// Gives the word item at `place` the phrase and word of `entry`, keeping its
// picture's extension; the recordings named like it take the new name too.
std::string changeEntry(const std::filesystem::path& library, const LibraryPlace& place, const Entry& entry);

// Gives the word item at `place` a copy of the picture file `picture`, under
// its own name with the new picture's extension; its recordings stay its own.
// At every moment the word has one picture, the old or the new.
std::string changePicture(const std::filesystem::path& library, const LibraryPlace& place,
                          const std::filesystem::path& picture);

// Gives the word item at `place` the recording `wav` (a WAV file's bytes), in
// its group's voice folder under the item's name; its other recordings go once
// the new one is in place.
std::string setRecording(const std::filesystem::path& library, const LibraryPlace& place,
                         const std::vector<std::uint8_t>& wav);

// Removes the recordings of the word item at `place`: the computer voice says
// it from now on, where its list has one.
std::string removeRecordings(const std::filesystem::path& library, const LibraryPlace& place);

// Removes the word item at `place`, and the recordings named like it.
std::string removeItem(const std::filesystem::path& library, const LibraryPlace& place);

} // namespace lumble
