/*
 * Gives candidate forms of a word for lookup: the word itself, then any irregular singular from a
 * small per-language table, singulars made by cutting common endings, and finally the word with an
 * added s. Forms of one character and repeats are skipped, so the order of additions decides which
 * forms come first.
 */
#include "editor/word_forms.h"

#include <algorithm>
#include <map>

namespace lumble {

namespace {

// Plurals the simple rules below cannot undo, as children's words need them.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& irregularPlurals()
{
    static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> table{
        {"en",
         {{"children", "child"},
          {"feet", "foot"},
          {"geese", "goose"},
          {"men", "man"},
          {"mice", "mouse"},
          {"people", "person"},
          {"teeth", "tooth"},
          {"women", "woman"}}},
        {"fr", {{"yeux", "œil"}}},
    };
    return table;
}

// The word as given first, then its likely singular and plural.
} // namespace

std::vector<std::string> formsOf(const std::string& word, const std::string& language)
{
    std::vector<std::string> forms{word};
    const auto add = [&forms](std::string form) {
        // Dropping one-letter forms keeps "as" from giving "a".
        if (form.size() > 1 && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    };
    // Each cut is made only after an ending check of at least that length, so the substring never
    // underflows.
    const auto stem = [&word](std::size_t cut) { return word.substr(0, word.size() - cut); };
    if (const auto table = irregularPlurals().find(language); table != irregularPlurals().end()) {
        for (const auto& [plural, singular] : table->second)
            if (word == plural)
                add(singular);
    }
    // "puppies" in English gives "puppies", "puppy", "puppi", "puppie", then "puppiess".
    if (language == "en" && word.ends_with("ies"))
        add(stem(3) + "y");
    // French "chevaux" gives "cheval", then "chevau" from the x rule, then "chevauxs".
    if (language == "fr" && word.ends_with("aux"))
        add(stem(3) + "al");
    if (word.ends_with("es"))
        add(stem(2));
    if (word.ends_with("s") || (language == "fr" && word.ends_with("x")))
        add(stem(1));
    // The plural candidate is added even to a word that is already plural.
    add(word + "s");
    return forms;
}

} // namespace lumble
