/*
 * Checks parseEntry on typed lines. A good line gives an Entry holding the phrase and the word
 * marked between asterisks, and itemName turns that Entry into the item's file name. A bad line
 * gives an EntryProblem whose sentence names what is wrong.
 */
#include "editor/entry.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

struct GoodEntry {
    std::string typed;
    Entry expected;
    std::string item;
};

// When the phrase is just the word, the item is the word plus ".svg". Otherwise the item is the
// phrase, the word and "svg" joined by dots. Whitespace and asterisks around the text go, while
// spacing inside the phrase stays.
const GoodEntry goodEntries[] = {
    {"ship", {"ship", "ship"}, "ship.svg"},
    {"  ship\t\r", {"ship", "ship"}, "ship.svg"},
    {"*ship*", {"ship", "ship"}, "ship.svg"},
    {"I can see a *ship*", {"I can see a ship", "ship"}, "I can see a ship.ship.svg"},
    {"*Ship* ahoy", {"Ship ahoy", "Ship"}, "Ship ahoy.Ship.svg"},
    {"the dog and the *dog*", {"the dog and the dog", "dog"}, "the dog and the dog.dog.svg"},
    {"a  big *ship*", {"a  big ship", "ship"}, "a  big ship.ship.svg"},
    {"Je vois un *bébé*", {"Je vois un bébé", "bébé"}, "Je vois un bébé.bébé.svg"},
    // Typed decomposed, as some keyboards and files give it: kept composed.
    {"be\xCC\x81\x62\x65\xCC\x81", {"bébé", "bébé"}, "bébé.svg"},
    {"don't", {"don't", "don't"}, "don't.svg"},
};

class GoodEntryTest : public ::testing::TestWithParam<GoodEntry> {};

TEST_P(GoodEntryTest, GivesThePhraseTheWordAndTheItemTheGameReadsSo)
{
    const auto parsed = parseEntry(GetParam().typed);
    // On failure, the problem's sentence is printed to show why.
    ASSERT_TRUE(std::holds_alternative<Entry>(parsed)) << std::get<EntryProblem>(parsed).sentence();
    EXPECT_EQ(std::get<Entry>(parsed), GetParam().expected);
    EXPECT_EQ(itemName(std::get<Entry>(parsed)), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(Entries, GoodEntryTest, ::testing::ValuesIn(goodEntries));

struct BadEntry {
    std::string typed;
    std::string said; // part of the sentence for the adult
};

// Each line breaks one rule. The rules cover an empty line after trimming, a slash, any dot, a
// control character, no marked word or more than one, and spaces in or letters touching the marked
// word. A line is also refused if an unmarked copy follows the marked word, if it is not UTF-8, or
// if it is over the length limit.
const BadEntry badEntries[] = {
    {"", "empty"},
    {" \t ", "empty"},
    {"a/b", "\"/\""},
    {"..", "\".\""},
    {".hidden", "\".\""},
    {"Mr. Fox", "\".\""},
    {"ca\x01t", "control character"},
    {"ca\x7ft", "control character"},
    {"ca\xC2\x85t", "control character"},
    {"ice cream", "between asterisks"},
    {"**", "no word between"},
    {"I see a *", "one word, and only one"},
    {"*I* see a *ship*", "one word, and only one"},
    {"I see a *big ship*", "without spaces"},
    {"I see *ship*s", "stand alone"},
    {"I see a*ship*", "stand alone"},
    {"the *dog* and the dog", "last \"dog\""},
    {"*Dog* and the dog", "last \"Dog\""},
    {"\xFF\xFE", "not UTF-8"},
    {std::string(260, 'a'), "too long"},
};

class BadEntryTest : public ::testing::TestWithParam<BadEntry> {};

TEST_P(BadEntryTest, IsRefusedWithASentence)
{
    const auto parsed = parseEntry(GetParam().typed);
    // If the line was wrongly accepted, the message shows the item it would have made.
    ASSERT_TRUE(std::holds_alternative<EntryProblem>(parsed)) << itemName(std::get<Entry>(parsed));
    EXPECT_NE(std::get<EntryProblem>(parsed).sentence().find(GetParam().said), std::string::npos)
        << std::get<EntryProblem>(parsed).sentence();
}

INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest, ::testing::ValuesIn(badEntries));

} // namespace
} // namespace lumble
