#pragma once

#include "editor/entry.h"
#include "editor/picture_finder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

// The extension a picture keeps in the library, so the adult's JPEG stays a
// .jpg: its own in lower case, or ".picture" for one that is no short run of
// letters and digits. The game goes by the content, but a name needs a last
// field, or its word would be taken for one.
std::string pictureExtension(const std::filesystem::path& file);

enum class FolderKind { list, group };

// Why a name cannot be a list's or a group's: empty when it can.
Sentence nameProblem(const std::string& name, FolderKind kind);

// Finds a picture for every entry and writes the list of those that got one,
// with their licences; nothing when none did.
ListOutcome makeList(const ListRequest& request, const PictureFinder& pictures);

// The picture an entry gets, chosen by the adult; nothing leaves it out.
using PictureChoice = std::function<std::optional<FoundPicture>(const Entry&)>;

// The adult's recording of an entry as a WAV file; empty for none.
using RecordingChoice = std::function<std::vector<std::uint8_t>(const Entry&)>;

// The same with the pictures chosen: found ones, or the adult's own files,
// each copied under the entry's name with its own extension, and with the
// adult's recordings, if any.
ListOutcome makeList(const ListRequest& request, const PictureChoice& pictureOf,
                     const RecordingChoice& recordingOf = {});

// The adult's own picture as the list credits it.
FoundPicture ownPicture(const std::filesystem::path& file);

} // namespace lumble
