#pragma once

#include "editor/emoji_name.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumble {

// One drawing of the Open Clip Art Library, by the title in its metadata.
struct ClipArt {
    std::string file;   // beneath the clip art's folder: "animals/cat_01.svg"
    std::string title;  // "Cartoon cat"
    std::string author; // empty when the drawing names none

    bool operator==(const ClipArt&) const = default;
};

// The drawings found by a word of their English titles, looked up without
// reading them again for every word.
class ClipArtIndex {
public:
    explicit ClipArtIndex(std::vector<ClipArt> drawings);

    // The drawing whose title's head noun is the word before one that only
    // holds it ("Street Sign" for "sign", not for "street"), then the fewest
    // words, the word as given before its singular or plural. Null when no
    // title holds it.
    const ClipArt* find(std::string_view word) const;

    std::size_t size() const { return drawings_.size(); }

private:
    std::vector<ClipArt> drawings_;
    std::vector<NameShape> titles_;
    std::unordered_map<std::string, std::vector<std::size_t>> byWord_; // case folded
};

// The index as its cache file holds it: the key of the drawings it was made
// from on the first line, then a drawing a line, its fields between tabs.
std::string clipArtCacheText(std::string_view key, const std::vector<ClipArt>& drawings);

// The drawings of a cache file made for this key; nothing when it was made
// for another or a line is not a drawing beneath the folder.
std::optional<std::vector<ClipArt>> readClipArtCache(std::string_view text, std::string_view key);

} // namespace lumble
