/*
 * Table tests for turning a picture's file name into the phrase shown and the word to spell.
 * phraseOfName takes the name up to its first dot. phrasePieces then takes the word to spell,
 * either named in the file name or drawn from a scripted random source. It splits the phrase into
 * the text before that word, a mask of one star per character, and the text after it. A warning is
 * added when a named word is not found. A second test checks that the pieces always rebuild the
 * phrase.
 */
#include "game/phrase.h"
#include "support/fakes.h"
#include "text/unicode_text.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

struct PhraseCase {
    std::string name;
    std::size_t draw; // index among the phrase's non-empty words, when a word is drawn
    // Listed in order: word to spell, text before, mask, text after, optional warning. For the cat
    // sat.cat.jpg, the pieces are cat, "the ", three stars and " sat".
    PhrasePieces expected;
};

// The worked examples and the edge cases of turning a name into a masked phrase.
const PhraseCase phraseCases[] = {
    {"the cat sat.cat.jpg", 0, {"cat", "the ", "***", " sat", std::nullopt}},
    {"the cat sat.jpg", 2, {"sat", "the cat ", "***", "", std::nullopt}},
    {"the cat sat.jpg", 0, {"the", "", "***", " cat sat", std::nullopt}},
    {"the cat sat.dog.jpg", 1, {"cat", "the ", "***", " sat", "Warning 'dog' not found!"}},
    {"the dog and the cat.the.png", 0, {"the", "the dog and ", "***", " cat", std::nullopt}},
    {"The Cat.cat.jpg", 0, {"Cat", "The ", "***", "", std::nullopt}},
    {"the  cat.cat.jpg", 0, {"cat", "the  ", "***", "", std::nullopt}},
    {"elephant", 0, {"elephant", "", "********", "", std::nullopt}},
    {"big dog.dog", 1, {"dog", "big ", "***", "", std::nullopt}},
    {"the cat..jpg", 0, {"the", "", "***", " cat", "Warning '' not found!"}},
    {"a b.a b.png", 1, {"b", "a ", "*", "", "Warning 'a b' not found!"}},
    {"don't.don't.png", 0, {"don't", "", "*****", "", std::nullopt}},
    {"the dog and the cat.jpg", 0, {"the", "the dog and ", "***", " cat", std::nullopt}},
    // A word that occurs twice is drawn at either of its positions.
    {"the dog and the cat.jpg", 3, {"the", "the dog and ", "***", " cat", std::nullopt}},
    {"the dog and the cat.jpg", 4, {"cat", "the dog and the ", "***", "", std::nullopt}},
    // The word keeps the phrase's case; the last word equal ignoring case is masked.
    {"the cat sat.CAT.jpg", 0, {"cat", "the ", "***", " sat", std::nullopt}},
    {"Cat sat cat.jpg", 0, {"Cat", "Cat sat ", "***", "", std::nullopt}},
    {"\xC3\x89t\xC3\xA9.\xC3\xA9t\xC3\xA9.png",
     0,
     {"\xC3\x89t\xC3\xA9", "", "***", "", std::nullopt}}, // Été, été
    {"the cat sat.cat.more.jpg", 0, {"cat", "the ", "***", " sat", std::nullopt}},
    // Empty words from stray spaces are never drawn.
    {" big  dog .jpg", 1, {"dog", " big  ", "***", " ", std::nullopt}},
    {"   .png", 0, {"", "   ", "", "", std::nullopt}},
    // An empty target matches an empty word, yet the word to spell must have letters.
    {"the  cat..jpg", 1, {"cat", "the  ", "***", "", "Warning '' not found!"}},
};

class PhrasePiecesTest : public ::testing::TestWithParam<PhraseCase> {
protected:
    // Gives the scripted source this case's draw index.
    PhrasePieces pieces() const
    {
        testing::ScriptedRandom random;
        random.draws = {GetParam().draw};
        // The phrase is passed separately and is computed by phraseOfName from the same name.
        return phrasePieces(GetParam().name, phraseOfName(GetParam().name), random);
    }
};

TEST_P(PhrasePiecesTest, NameGivesTheWordToSpellAndTheMaskedPhrase)
{
    EXPECT_EQ(pieces(), GetParam().expected);
}

TEST_P(PhrasePiecesTest, PiecesRebuildThePhrase)
{
    const std::string phrase = phraseOfName(GetParam().name);
    const auto pieces = this->pieces();
    const auto& start = pieces.PhraseToSpellStart;
    const auto& end = pieces.PhraseToSpellEnd;
    ASSERT_TRUE(phrase.starts_with(start));
    ASSERT_TRUE(phrase.ends_with(end));
    ASSERT_LE(start.size() + end.size(), phrase.size());
    // Whatever lies between the start and the end is the masked word, which must equal the word to
    // spell ignoring case.
    const std::string maskedWord = phrase.substr(start.size(), phrase.size() - start.size() - end.size());
    EXPECT_TRUE(equalsIgnoringCase(maskedWord, pieces.PhraseToSpell));
    // The mask keeps the phrase's length in characters, not bytes, so the masked phrase lines up
    // with the real one.
    EXPECT_EQ(characterCount(maskedPhrase(start, pieces.PhraseToSpellMask, end)), characterCount(phrase));
}

INSTANTIATE_TEST_SUITE_P(Names, PhrasePiecesTest, ::testing::ValuesIn(phraseCases));

TEST(PhraseOfName, IsTheNameUpToTheFirstDot)
{
    EXPECT_EQ(phraseOfName("the cat sat.cat.jpg"), "the cat sat");
    EXPECT_EQ(phraseOfName("elephant"), "elephant");
    // The phrase stops at the first dot even when the part after it is empty.
    EXPECT_EQ(phraseOfName("a..b"), "a");
}

TEST(AccentedNames, CountCharactersNotBytes)
{
    testing::ScriptedRandom random;
    // The three names give one word in different byte forms. Once normalised with toNfc, each must
    // give the same word to spell, one star per character and no warning.
    for (const std::string name : {"caf\xC3\xA9.png", "cafe\xCC\x81.png", "cafe\xCC\x81.caf\xC3\xA9.png"}) {
        const auto normalized = toNfc(name);
        const auto pieces = phrasePieces(normalized, phraseOfName(normalized), random);
        EXPECT_EQ(pieces.PhraseToSpell, "caf\xC3\xA9");
        EXPECT_EQ(pieces.PhraseToSpellMask, "****");
        EXPECT_FALSE(pieces.warning);
    }
    // The phrase and the named target differ only in case, so the target must be found and masked
    // with one star for each of its five characters.
    const auto greek =
        phrasePieces("\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91.\xCF\x83\xCE\xBF\xCF\x86\xCE\xB9\xCE\xB1.png",
                     "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91", random);
    EXPECT_EQ(greek.PhraseToSpellMask, "*****") << "a named target found ignoring Greek case";
    EXPECT_FALSE(greek.warning);
}

} // namespace
} // namespace lumble
