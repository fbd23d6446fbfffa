#pragma once

#include "editor/emoji_name.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace lumble {

// What CLDR says of one emoji in one language.
struct EmojiAnnotation {
    std::string emoji;                 // its characters, UTF-8
    std::string name;                  // the name a screen reader says ("soccer ball")
    std::vector<std::string> keywords; // "ball", "football", "soccer"
};

// The emoji that best pictures a word, among annotations of one language,
// looked up without reading them again for every word.
class EmojiIndex {
public:
    // `language` ("en", "fr"...) chooses the plural and singular forms tried.
    EmojiIndex(std::vector<EmojiAnnotation> annotations, std::string_view language);

    // The emoji that shows the word, best first: one named the word; one whose
    // name's head noun is the word ("soccer ball", not "person bouncing ball");
    // one with the word among its keywords ("ewe": sheep); one that names it
    // only in passing ("water buffalo"). A person or a hand is taken only
    // when its name's head is the word (not Santa Claus for "father"), a
    // scene never for a word it merely mentions. Within each, one whose name
    // holds the word and whose keywords hold it too ("cloud with rain", not
    // "rainbow"), not one whose name says it is without it ("snowman without
    // snow"), the word as given before its singular or plural, an emoji of no one culture, not a state
    // of the thing ("wilted flower"), the shorter name, more keywords made of
    // the word ("football"), the plainer emoji.
    // The word without its accents is tried last, only for an emoji
    // named by it. Null when none fits.
    const EmojiAnnotation* find(std::string_view word) const;

    bool empty() const { return annotations_.empty(); }
    const std::vector<EmojiAnnotation>& annotations() const { return annotations_; }

    // The emoji named exactly this phrase ("Santa Claus"); null when none is.
    const EmojiAnnotation* findNamed(std::string_view phrase) const;

private:
    // An annotation as the ranking reads it, folded once.
    struct Profile {
        std::string name;
        NameShape shape;
        std::vector<std::string> keywords;
        std::vector<std::string> properKeywords; // "Japanese", "Christmas": the emoji belongs to a culture
        bool person = false;                     // takes a skin tone: a person, a face or a hand
    };
    using Keys = std::unordered_map<std::string, std::vector<std::size_t>>;
    using Rank = std::tuple<int, bool, bool, std::size_t, bool, bool, std::size_t, std::size_t, std::size_t,
                            std::size_t, std::size_t>;

    std::optional<Rank> rank(std::size_t annotation, const std::string& form, std::size_t formIndex,
                             bool plain) const;
    const EmojiAnnotation* best(const std::vector<std::string>& forms, bool plain, int worstTier) const;

    std::vector<EmojiAnnotation> annotations_;
    std::string language_;
    std::vector<Profile> profiles_;      // case folded
    std::vector<Profile> plainProfiles_; // case folded, accents dropped
    Keys keys_;
    Keys plainKeys_;
};

} // namespace lumble
