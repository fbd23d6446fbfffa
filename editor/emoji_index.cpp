#include "editor/emoji_index.h"

#include "editor/accents.h"
#include "speech/language_tag.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <map>
#include <tuple>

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
std::vector<std::string> formsOf(const std::string& word, const std::string& language)
{
    std::vector<std::string> forms{word};
    const auto add = [&forms](std::string form) {
        if (form.size() > 1 && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    };
    const auto stem = [&word](std::size_t cut) { return word.substr(0, word.size() - cut); };
    if (const auto table = irregularPlurals().find(language); table != irregularPlurals().end()) {
        for (const auto& [plural, singular] : table->second)
            if (word == plural)
                add(singular);
    }
    if (language == "en" && word.ends_with("ies"))
        add(stem(3) + "y");
    if (language == "fr" && word.ends_with("aux"))
        add(stem(3) + "al");
    if (word.ends_with("es"))
        add(stem(2));
    if (word.ends_with("s") || (language == "fr" && word.ends_with("x")))
        add(stem(1));
    add(word + "s");
    return forms;
}

// The words of an emoji's name: "waving hand: light skin tone" has "hand".
std::vector<std::string> wordsOf(const std::string& name)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= name.size()) {
        auto end = name.find_first_of(" :,;()'\"", start);
        if (end == std::string::npos)
            end = name.size();
        // "d’ours": the French apostrophe, three bytes in UTF-8.
        const auto apostrophe = name.find("\u2019", start);
        if (apostrophe < end) {
            words.push_back(name.substr(start, apostrophe - start));
            start = apostrophe + 3;
            continue;
        }
        if (end > start)
            words.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::size_t characters(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

} // namespace

EmojiIndex::EmojiIndex(std::vector<EmojiAnnotation> annotations, std::string_view language)
    : annotations_(std::move(annotations)), language_(primaryLanguage(language))
{
    for (std::size_t i = 0; i < annotations_.size(); ++i) {
        const auto& annotation = annotations_[i];
        for (const bool plain : {false, true}) {
            Keys& keys = plain ? plainKeys_ : keys_;
            const auto key = [plain](const std::string& text) {
                return caseFoldKey(plain ? withoutAccents(text) : text);
            };
            const auto nameWords = wordsOf(key(annotation.name));
            add(keys, key(annotation.name), i, Fit::name);
            for (const auto& keyword : annotation.keywords) {
                const auto folded = key(keyword);
                const bool inName = std::find(nameWords.begin(), nameWords.end(), folded) != nameWords.end();
                add(keys, folded, i, inName ? Fit::keywordInName : Fit::keyword);
            }
            for (const auto& word : nameWords)
                add(keys, word, i, Fit::wordOfName);
        }
    }
}

void EmojiIndex::add(Keys& keys, const std::string& key, std::size_t annotation, Fit fit)
{
    auto& hits = keys[key];
    const auto same =
        std::find_if(hits.begin(), hits.end(), [&](const Hit& hit) { return hit.annotation == annotation; });
    if (same == hits.end())
        hits.push_back({annotation, fit});
    else
        same->fit = std::min(same->fit, fit);
}

// Between equal fits, the plainer emoji: one character rather than a sequence
// (a duck, not a duck with a skin tone), fewer keywords (the word is most of
// what it means), a shorter name, then CLDR's own order.
bool EmojiIndex::better(const Hit& a, std::size_t formA, const Hit& b, std::size_t formB) const
{
    const auto rank = [this](const Hit& hit, std::size_t form) {
        const auto& annotation = annotations_[hit.annotation];
        return std::tuple(hit.fit, form, characters(annotation.emoji), annotation.keywords.size(),
                          characters(annotation.name), hit.annotation);
    };
    return rank(a, formA) < rank(b, formB);
}

const EmojiAnnotation* EmojiIndex::best(const std::vector<std::string>& forms, bool plain, Fit worst) const
{
    const Keys& keys = plain ? plainKeys_ : keys_;
    const Hit* chosen = nullptr;
    std::size_t chosenForm = 0;
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const auto found = keys.find(forms[form]);
        if (found == keys.end())
            continue;
        for (const auto& hit : found->second) {
            if (hit.fit <= worst && (!chosen || better(hit, form, *chosen, chosenForm))) {
                chosen = &hit;
                chosenForm = form;
            }
        }
    }
    return chosen ? &annotations_[chosen->annotation] : nullptr;
}

const EmojiAnnotation* EmojiIndex::find(std::string_view word) const
{
    for (const bool plain : {false, true}) {
        const auto key = caseFoldKey(plain ? withoutAccents(word) : std::string(word));
        if (const auto* found = best(formsOf(key, language_), plain, Fit::wordOfName))
            return found;
    }
    return nullptr;
}

const EmojiAnnotation* EmojiIndex::findNamed(std::string_view phrase) const
{
    for (const bool plain : {false, true}) {
        const auto key = caseFoldKey(plain ? withoutAccents(phrase) : std::string(phrase));
        if (const auto* found = best({key}, plain, Fit::name))
            return found;
    }
    return nullptr;
}

} // namespace lumble
