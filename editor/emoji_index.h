#pragma once

#include <optional>
#include <string>
#include <string_view>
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

    // Best first: an emoji named the word; one with the word among its keywords
    // and in its name ("ball": soccer ball, not a golfer); one with the word
    // among its keywords; one with the word in its name. Each for the word as given, then
    // its singular or plural, then all of it again ignoring accents. Null when none fits.
    const EmojiAnnotation* find(std::string_view word) const;

    bool empty() const { return annotations_.empty(); }

    // The emoji named exactly this phrase ("Santa Claus"); null when none is.
    const EmojiAnnotation* findNamed(std::string_view phrase) const;

private:
    enum class Fit { name, keywordInName, keyword, wordOfName };
    struct Hit {
        std::size_t annotation;
        Fit fit;
    };
    using Keys = std::unordered_map<std::string, std::vector<Hit>>;

    void add(Keys& keys, const std::string& key, std::size_t annotation, Fit fit);
    const EmojiAnnotation* best(const std::vector<std::string>& forms, bool plain, Fit worst) const;
    bool better(const Hit& a, std::size_t formA, const Hit& b, std::size_t formB) const;

    std::vector<EmojiAnnotation> annotations_;
    std::string language_;
    Keys keys_;      // case folded
    Keys plainKeys_; // case folded, accents dropped
};

} // namespace lumble
