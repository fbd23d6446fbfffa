/*
 * Indexes CLDR emoji annotations by their case-folded names, name words and keywords, and picks
 * the emoji that best fits a word or a whole name. The constructor builds the index twice, once as
 * written and once without accents, into parallel profile and key tables. find tries the accented
 * tables with every form of the word, then falls back to the plain tables, which accept only name
 * or head-noun matches. findNamed needs the whole name. rank turns each candidate into a tuple
 * that best keeps the smallest of, and its last field is the annotation's index.
 */
#include "editor/emoji_index.h"

#include "editor/accents.h"
#include "editor/word_forms.h"
#include "speech/language_tag.h"
#include "text/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace lumble {

namespace {

// Counts code points by skipping UTF-8 continuation bytes, so a single-code-point emoji counts 1
// and a joined sequence counts more.
std::size_t characters(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// The emoji less its skin tone, U+1F3FB to U+1F3FF: "👋🏽" is "👋".
std::string withoutSkinTone(const std::string& emoji)
{
    std::string base;
    for (std::size_t i = 0; i < emoji.size(); ++i) {
        // Drops any four-byte sequence whose first three bytes match and whose last byte lies in
        // the skin-tone range, and keeps every other byte.
        if (emoji.compare(i, 3, "\xF0\x9F\x8F") == 0 && i + 3 < emoji.size() &&
            static_cast<unsigned char>(emoji[i + 3]) >= 0xbb &&
            static_cast<unsigned char>(emoji[i + 3]) <= 0xbf) {
            i += 3;
            continue;
        }
        base += emoji[i];
    }
    return base;
}

// Tiers of a match, best first: the whole name, the name's head noun, a keyword, or only a word of
// the name.
constexpr int named = 0;
constexpr int headNoun = 1;
constexpr int keyword = 2;
constexpr int mentioned = 3;

// "Japanese", "Christmas", "Aries": a keyword written with a capital.
bool isProper(const std::string& word)
{
    const auto text = icu::UnicodeString::fromUTF8({word.data(), static_cast<int32_t>(word.size())});
    return !text.isEmpty() && u_isupper(text.char32At(0));
}

// "football" holds "ball": an emoji of many words made of the word is about it.
std::size_t compoundsOf(const std::vector<std::string>& keywords, const std::string& word)
{
    return static_cast<std::size_t>(
        std::count_if(keywords.begin(), keywords.end(), [&word](const std::string& each) {
            return each != word && each.find(' ') == std::string::npos &&
                   each.find(word) != std::string::npos;
        }));
}

} // namespace

EmojiIndex::EmojiIndex(std::vector<EmojiAnnotation> annotations, std::string_view language)
    : annotations_(std::move(annotations)), language_(primaryLanguage(language))
{
    // Only bases that have a skin-toned variant are gathered, and every annotation with such a
    // base, toned or not, is marked a person below.
    std::unordered_set<std::string> people;
    for (const auto& annotation : annotations_) {
        if (auto base = withoutSkinTone(annotation.emoji); base != annotation.emoji)
            people.insert(std::move(base));
    }
    // Both passes use the same annotation indexes, so an accented hit and a plain hit point at the
    // same entry.
    for (const bool plain : {false, true}) {
        auto& profiles = plain ? plainProfiles_ : profiles_;
        Keys& keys = plain ? plainKeys_ : keys_;
        const auto key = [plain](const std::string& text) {
            return caseFoldKey(plain ? withoutAccents(text) : text);
        };
        for (std::size_t i = 0; i < annotations_.size(); ++i) {
            const auto& annotation = annotations_[i];
            Profile profile{
                key(annotation.name), {}, {}, {}, people.contains(withoutSkinTone(annotation.emoji))};
            profile.shape = shapeOfName(profile.name, language_);
            for (const auto& word : annotation.keywords) {
                profile.keywords.push_back(key(word));
                if (isProper(word))
                    profile.properKeywords.push_back(profile.keywords.back());
            }
            // Each annotation enters a key's list at most once, even when a word is both a keyword
            // and a word of the name.
            std::unordered_set<std::string> added;
            for (const auto* words : {&profile.keywords, &profile.shape.words})
                for (const auto& word : *words)
                    if (added.insert(word).second)
                        keys[word].push_back(i);
            if (added.insert(profile.name).second)
                keys[profile.name].push_back(i);
            profiles.push_back(std::move(profile));
        }
    }
}

std::optional<EmojiIndex::Rank> EmojiIndex::rank(std::size_t annotation, const std::string& form,
                                                 std::size_t formIndex, bool plain) const
{
    const auto& profile = (plain ? plainProfiles_ : profiles_)[annotation];
    const auto holds = [&form](const std::vector<std::string>& words) {
        return std::find(words.begin(), words.end(), form) != words.end();
    };
    // A person, or a name without a head noun, can be chosen only by its whole name or its head
    // noun.
    int tier = mentioned;
    if (profile.name == form)
        tier = named;
    else if (profile.shape.head == form)
        tier = headNoun;
    else if (profile.person || profile.shape.head.empty())
        return std::nullopt;
    else if (holds(profile.keywords))
        tier = keyword;
    // A proper keyword other than the word searched, "Japanese" for instance, puts the emoji after
    // those without one.
    const bool ofACulture = std::any_of(profile.properKeywords.begin(), profile.properKeywords.end(),
                                        [&form](const std::string& word) { return word != form; });
    const auto& emoji = annotations_[annotation];
    // CLDR both names it by the word and gives it the word as a keyword: "cloud
    // with rain" before "rainbow", "fleur blanche" before "fleur de lys".
    const bool namedAndKept = holds(profile.shape.words) && holds(profile.keywords);
    // Fields compare in order, and false sorts first. The order runs: tier, then names that both
    // hold the word and keep it as a keyword, then the word not among the shape's absent words,
    // then the earlier form, then no culture. After those come the shape's own fields, then more
    // compounds, since ~ reverses the count (~2 is less than ~0), then fewer characters, fewer
    // keywords, and the lower index.
    return Rank{tier,
                !namedAndKept,
                holds(profile.shape.absent),
                formIndex,
                ofACulture,
                profile.shape.stateOfThing,
                profile.shape.contentWords,
                ~compoundsOf(profile.keywords, form),
                characters(emoji.emoji),
                emoji.keywords.size(),
                annotation};
}

const EmojiAnnotation* EmojiIndex::best(const std::vector<std::string>& forms, bool plain,
                                        int worstTier) const
{
    const Keys& keys = plain ? plainKeys_ : keys_;
    std::optional<Rank> chosen;
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const auto found = keys.find(forms[form]);
        if (found == keys.end())
            continue;
        for (const auto annotation : found->second) {
            const auto ranked = rank(annotation, forms[form], form, plain);
            // Only ranks at worstTier or better count; a worstTier of headNoun refuses keyword and
            // mentioned hits.
            if (ranked && std::get<0>(*ranked) <= worstTier && (!chosen || *ranked < *chosen))
                chosen = ranked;
        }
    }
    // The last field of Rank is the annotation's index, which leads back to the entry.
    return chosen ? &annotations_[std::get<std::tuple_size_v<Rank> - 1>(*chosen)] : nullptr;
}

const EmojiAnnotation* EmojiIndex::find(std::string_view word) const
{
    // Without accents, "ferme" would be any "fermé" thing: only an emoji named by it.
    for (const bool plain : {false, true}) {
        // The accented pass runs first, so a match on the exact spelling always wins over an
        // accent-blind one.
        const auto key = caseFoldKey(plain ? withoutAccents(word) : std::string(word));
        if (const auto* found = best(formsOf(key, language_), plain, plain ? headNoun : mentioned))
            return found;
    }
    return nullptr;
}

const EmojiAnnotation* EmojiIndex::findNamed(std::string_view phrase) const
{
    for (const bool plain : {false, true}) {
        const auto key = caseFoldKey(plain ? withoutAccents(phrase) : std::string(phrase));
        // Only the folded phrase itself is tried, not its forms, and only a whole-name match
        // counts.
        if (const auto* found = best({key}, plain, named))
            return found;
    }
    return nullptr;
}

} // namespace lumble
