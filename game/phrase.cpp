#include "game/phrase.h"

#include "text/fields.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace lumble {

namespace {

// The random choice draws only among words that have letters: an empty word
// (from a leading, trailing or doubled space) could never be finished.
std::string drawWord(const std::vector<std::string>& words, RandomSource& random)
{
    const auto hasLetters = [](const std::string& word) { return !word.empty(); };
    const auto candidates = static_cast<std::size_t>(std::ranges::count_if(words, hasLetters));
    if (candidates == 0)
        return {};
    std::size_t drawn = random.below(candidates);
    for (const auto& word : words) {
        if (hasLetters(word) && drawn-- == 0)
            return word;
    }
    return {};
}

} // namespace

std::string phraseOfName(std::string_view name)
{
    return field(name, '.', 1);
}

PhrasePieces phrasePieces(std::string_view name, std::string_view phrase, RandomSource& random)
{
    PhrasePieces pieces;
    const auto words = splitAtSpaces(phrase);
    if (fieldCount(name, '.') > 2) {
        const std::string target = field(name, '.', 2);
        for (const auto& word : words) {
            if (equalsIgnoringCase(word, target))
                pieces.PhraseToSpell = word;
        }
        if (pieces.PhraseToSpell.empty())
            pieces.warning = "Warning '" + target + "' not found!";
    }
    if (pieces.PhraseToSpell.empty())
        pieces.PhraseToSpell = drawWord(words, random);
    pieces.PhraseToSpellMask.assign(static_cast<std::size_t>(characterCount(pieces.PhraseToSpell)), '*');

    // The last word equal to the word to spell is the one masked; were there
    // none, every word would follow the mask.
    const auto last = std::find_if(words.rbegin(), words.rend(), [&pieces](const std::string& word) {
        return equalsIgnoringCase(word, pieces.PhraseToSpell);
    });
    const std::ptrdiff_t masked = std::distance(last, words.rend()) - 1;
    for (std::ptrdiff_t at = 0; at < std::ssize(words); ++at) {
        const std::string& word = words[static_cast<std::size_t>(at)];
        if (at < masked)
            pieces.PhraseToSpellStart.append(word).append(1, ' ');
        else if (at > masked)
            pieces.PhraseToSpellEnd.append(1, ' ').append(word);
    }
    return pieces;
}

std::string maskedPhrase(std::string_view start, std::string_view mask, std::string_view end)
{
    std::string text;
    text.reserve(start.size() + mask.size() + end.size());
    text.append(start).append(mask).append(end);
    return text;
}

} // namespace lumble
