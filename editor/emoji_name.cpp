#include "editor/emoji_name.h"

#include <algorithm>
#include <array>

namespace lumble {

namespace {

constexpr std::array<std::string_view, 3> wideSeparators{"\u2019", "\u00A0", "\u202F"};

bool headComesLast(std::string_view language)
{
    constexpr std::array germanic{"en", "de", "nl", "da", "sv", "nb", "nn", "no", "is", "af"};
    return std::find(germanic.begin(), germanic.end(), language) != germanic.end();
}

// The words that end a noun phrase's head: "fish cake with swirl" is a cake,
// "snowman without snow" a snowman;
// not "of", whose noun is what is shown: "glass of milk", "ear of corn".
bool isEnglishPreposition(std::string_view word)
{
    constexpr std::array prepositions{"with", "without", "in",    "on",   "at", "for",
                                      "from", "and",     "under", "over", "by"};
    return std::find(prepositions.begin(), prepositions.end(), word) != prepositions.end();
}

// Short -ing words are mostly nouns: ring, king, swing.
bool isEnglishVerb(std::string_view word)
{
    return word.size() >= 6 && word.ends_with("ing");
}

bool isParticiple(std::string_view word, std::string_view language)
{
    if (language == "en")
        return word.size() >= 5 && word.ends_with("ed");
    if (language == "fr") {
        for (const std::string_view ending : {"é", "ée", "és", "ées"})
            if (word.size() > ending.size() + 2 && word.ends_with(ending))
                return true;
    }
    return false;
}

} // namespace

std::vector<std::string> wordsOf(std::string_view name)
{
    std::vector<std::string> words;
    std::string word;
    const auto end = [&words, &word] {
        if (!word.empty())
            words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        // "d’ours" and French's spaces that do not break, " : ", in UTF-8.
        if (const auto wide = std::find_if(
                wideSeparators.begin(), wideSeparators.end(),
                [&](std::string_view separator) { return name.substr(i).starts_with(separator); });
            wide != wideSeparators.end()) {
            end();
            i += wide->size() - 1;
        } else if (std::string_view(" :,;()'\"").find(name[i]) != std::string_view::npos) {
            end();
        } else {
            word += name[i];
        }
    }
    end();
    return words;
}

NameShape shapeOfName(std::string_view name, std::string_view language)
{
    NameShape shape;
    shape.words = wordsOf(name.substr(0, name.find(':')));
    // What the name says is not there is not what it shows: "snowman without snow".
    const auto without = std::find_if(shape.words.begin(), shape.words.end(), [](const std::string& word) {
        return word == "without" || word == "sans";
    });
    if (without != shape.words.end()) {
        shape.absent.assign(without + 1, shape.words.end());
        shape.words.erase(without, shape.words.end());
    }
    if (shape.words.empty())
        return shape;
    shape.contentWords = static_cast<std::size_t>(
        std::count_if(shape.words.begin(), shape.words.end(), [](const std::string& word) {
            return word.size() > 2 && !isEnglishPreposition(word);
        }));
    // Any word but the head: "wilted flower", "livre fermé".
    const bool last = headComesLast(language);
    shape.stateOfThing =
        std::any_of(shape.words.begin() + (last ? 0 : 1), shape.words.end() - (last ? 1 : 0),
                    [language](const std::string& word) { return isParticiple(word, language); });
    if (!last) {
        shape.head = shape.words.front();
        return shape;
    }
    auto end = shape.words.end();
    if (language == "en") {
        // "person bouncing ball", "rolling on the floor laughing" are scenes;
        // "waving hand" is a hand.
        const auto verbs = std::count_if(shape.words.begin(), shape.words.end(), isEnglishVerb);
        if (verbs > 1 || std::any_of(shape.words.begin() + 1, shape.words.end() - 1, isEnglishVerb))
            return shape;
        end = std::find_if(shape.words.begin() + 1, shape.words.end(),
                           [](const std::string& word) { return isEnglishPreposition(word); });
    }
    shape.head = *(end - 1);
    return shape;
}

} // namespace lumble
