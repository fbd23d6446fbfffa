/*
 * Turns one typed line into an Entry or an EntryProblem. It trims the line and puts it in NFC,
 * then rejects text that cannot become a plain picture name. Next it splits out the starred word.
 * Last, it checks the result by running the game's own phrase reader on the item's name, so the
 * marked word is the one the game would hide.
 */
#include "editor/entry.h"

#include "editor/in_quotes.h"
#include "game/phrase.h"
#include "text/plain_name.h"
#include "text/translatable.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace lumble {

namespace {

// The longest name most file systems keep, in bytes.
constexpr std::size_t longestName = 255;

// The game's draw among the words of a one-word phrase has one outcome.
class FirstDraw : public RandomSource {
public:
    // Always 0, so phrasePieces takes its first choice and the check gives the same result on
    // every run.
    std::size_t below(std::size_t) override { return 0; }
};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // Cannot be npos here: a character that is not a space was found at `first`.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

EntryProblem problem(std::string_view typed, const char* why, std::vector<std::string> parts = {})
{
    return {std::string(typed), {why, std::move(parts)}};
}

// The word of the entry and the text before and after it.
struct Marked {
    std::string before;
    std::string word;
    std::string after;
};

std::variant<Marked, EntryProblem> marked(const std::string& text)
{
    // With no asterisk, the whole text is the word, and it must then hold no space. Exactly two
    // asterisks split it. Any other count is a problem.
    const auto stars = std::count(text.begin(), text.end(), '*');
    if (stars == 0) {
        if (text.find(' ') != std::string::npos)
            return problem(text,
                           QT_TRANSLATE_NOOP("lumble::Sentence",
                                             "mark the word to spell between asterisks, as in \"I can see a "
                                             "*ship*\""));
        // A lone word is both phrase and word, so itemName gives "WORD.svg".
        return Marked{{}, text, {}};
    }
    if (stars != 2)
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence",
                                               "mark one word, and only one, between two asterisks"));
    const auto open = text.find('*');
    const auto close = text.find('*', open + 1);
    Marked parts{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
    if (parts.word.empty())
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence", "there is no word between the asterisks"));
    if (parts.word.find(' ') != std::string::npos)
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence",
                                               "put one word between the asterisks, without spaces"));
    // Rejects "a*ship*s": the word must touch a space or an end on each side.
    if ((!parts.before.empty() && !parts.before.ends_with(' ')) ||
        (!parts.after.empty() && !parts.after.starts_with(' ')))
        return problem(text,
                       QT_TRANSLATE_NOOP("lumble::Sentence", "the word between asterisks must stand alone, "
                                                             "with a space or nothing on either side"));
    return parts;
}

} // namespace

std::string EntryProblem::sentence() const
{
    // `typed` is empty only for an empty entry, so that message has no quoted part.
    return typed.empty() ? why.english() : inQuotes(typed) + ": " + why.english();
}

std::string itemName(const Entry& entry, std::string_view extension)
{
    if (entry.phrase == entry.word)
        return entry.word + std::string(extension);
    return entry.phrase + "." + entry.word + std::string(extension);
}

std::variant<Entry, EntryProblem> parseEntry(std::string_view typed)
{
    const auto given = trimmed(typed);
    // With NFC, a word typed with combining accents gives the same name as its precomposed form.
    const std::string text = toNfc(given);
    if (text.empty())
        return problem({}, QT_TRANSLATE_NOOP("lumble::Sentence", "an entry is empty"));
    // toNfc() stands U+FFFD for what is not UTF-8.
    if (text.find("\uFFFD") != std::string::npos && given.find("\uFFFD") == std::string_view::npos)
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence", "not UTF-8 text; save the list as UTF-8"));
    if (text.find('.') != std::string::npos)
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence",
                                               "an entry cannot hold a \".\": the game reads the dots of a "
                                               "picture's name as the end of its phrase"));
    if (!isPlainName(text))
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence",
                                               "an entry cannot hold a \"/\" or a control character"));
    const auto parts = marked(text);
    if (const auto* why = std::get_if<EntryProblem>(&parts))
        return *why;
    const auto& [before, word, after] = std::get<Marked>(parts);
    // The phrase is the text without its two asterisks.
    Entry entry{before + word + after, word};
    const std::string name = itemName(entry);
    // Counted in UTF-8 bytes, with the extension included.
    if (name.size() > longestName)
        return problem(text, QT_TRANSLATE_NOOP("lumble::Sentence",
                                               "too long for the name of a picture; shorten the phrase"));
    // The game hides the last word equal to the one named, ignoring case.
    FirstDraw draw;
    const auto pieces = phrasePieces(name, phraseOfName(name), draw);
    // Both the word and the text before it must match. So "the *cat* saw a cat" is rejected,
    // because the game would hide the second "cat".
    if (pieces.PhraseToSpell != word || pieces.PhraseToSpellStart != before)
        return problem(text,
                       QT_TRANSLATE_NOOP("lumble::Sentence",
                                         "the game hides the last \"%1\" of the phrase; mark that one"),
                       {word});
    return entry;
}

} // namespace lumble
