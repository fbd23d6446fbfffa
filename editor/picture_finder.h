#pragma once

#include "editor/clip_art_index.h"
#include "editor/emoji_index.h"
#include "editor/entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace lumble {

struct FoundPicture {
    std::filesystem::path file;
    std::string shown;  // what it is, for the adult: "U+1F986 duck"
    std::string credit; // its author and licence
};

// Finds a picture for each entry among the emoji that have one in `folder`,
// and for an English word no emoji shows, among the clip art's drawings.
class PictureFinder {
public:
    PictureFinder(std::vector<EmojiAnnotation> annotations, std::string_view language,
                  std::filesystem::path folder);

    // Drawings titled in English, beneath `folder`, for the words no emoji shows.
    // In another language, only for a word it shares with English: `english`,
    // CLDR's English annotations, tell which (see wordsSharedWithEnglish).
    void addClipArt(ClipArtIndex drawings, std::filesystem::path folder,
                    const std::vector<EmojiAnnotation>& english = {});

    // The emoji named like the whole phrase ("*Santa* Claus"), else the best
    // for the word, else a drawing titled by it; nothing when none fits.
    std::optional<FoundPicture> find(const Entry& entry) const;

    // Up to `count` pictures for the entry, find()'s first, then the best for
    // each keyword of that emoji: others to choose from ("ship": a sailboat...).
    std::vector<FoundPicture> candidates(const Entry& entry, std::size_t count) const;

    // Whether any emoji at all has a name in the language and a picture.
    bool empty() const { return index_.empty(); }

private:
    std::optional<FoundPicture> findEmoji(const Entry& entry) const;
    const ClipArt* findClipArt(const std::string& word) const;

    std::filesystem::path folder_;
    EmojiIndex index_;
    std::string language_; // its primary language: "fr"
    bool english_;
    std::optional<ClipArtIndex> clipArt_;
    std::filesystem::path clipArtFolder_;
    std::unordered_set<std::string> sharedWords_; // the language's words that are English too
};

// The words of a language that are English words for the same thing: a word,
// case folded, of an emoji's name or keywords both in the language and in
// English ("table": 🏓 is "tennis de table" and "table tennis"). A word spelled
// alike that CLDR gives to different emoji in each ("chat": a cat, a talk) is not.
std::unordered_set<std::string> wordsSharedWithEnglish(const std::vector<EmojiAnnotation>& language,
                                                       const std::vector<EmojiAnnotation>& english);

} // namespace lumble
