/*
 * Tests how the spelling game checks each typed letter or hint against the word being spelled.
 * Each case builds the state the game is in once a word's picture is shown, feeds it input through
 * applyLetter and checks the revealed mask, the points still available, the beep and when the word
 * counts as finished. A table of scenarios runs step by step. Separate tests cover input after the
 * word is finished, hints at zero points, positions outside the word, accented letters matched
 * regardless of case, and the points caption.
 */
#include "game/game_steps.h"
#include "game/letter_check.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cctype>

namespace lumble {
namespace {

// The state the game is in once it presents the picture of `word`.
GameState presenting(const std::string& word)
{
    // Starts a game over a single picture entry named after the word, then asks for the next word
    // to be presented.
    GameState state;
    testing::ScriptedRandom random;
    startGame(state, std::nullopt, {{"/words/List/g/" + word + ".png", word + ".png"}}, random, {});
    presentNextWord(state, random, {});
    return state;
}

struct Step {
    std::string letter; // "?" asks for a hint
    // What PhraseToSpellMask must read after the step, with '*' for each letter still hidden.
    std::string mask;
    // CountAvailable after the step: a hint lowers it by one, so "cat" goes 3, 2, 1, 0 over three
    // hints.
    int points;
    // Whether the step's input is rejected with a beep.
    bool beep;
};

struct Scenario {
    const char* title;
    std::string word;
    std::vector<Step> steps;
    int scored; // CountCorrect once the word is finished
};

// "hint first" traces the scoring: the hint drops the points from 3 to 2, the typed letters cost
// nothing, so the word scores 2. Typed letters are shown in the case typed ("C**"), while a hint
// shows the word's own letter ("C" from "Cat"). A carriage return, two letters at once and an
// empty string are all rejected at no cost.
const Scenario scenarios[] = {
    {"typed", "cat", {{"c", "c**", 3, false}, {"a", "ca*", 3, false}, {"t", "cat", 3, false}}, 3},
    {"hint first", "cat", {{"?", "c**", 2, false}, {"a", "ca*", 2, false}, {"t", "cat", 2, false}}, 2},
    {"all hints", "cat", {{"?", "c**", 2, false}, {"?", "ca*", 1, false}, {"?", "cat", 0, false}}, 0},
    {"capital shown as typed",
     "cat",
     {{"C", "C**", 3, false}, {"A", "CA*", 3, false}, {"t", "CAt", 3, false}},
     3},
    {"hint shows the phrase's letter",
     "Cat",
     {{"?", "C**", 2, false}, {"A", "CA*", 2, false}, {"?", "CAt", 1, false}},
     1},
    {"wrong letters cost nothing",
     "cat",
     {{"x", "***", 3, true},
      {"\r", "***", 3, true},
      {"ca", "***", 3, true},
      {"", "***", 3, true},
      {"c", "c**", 3, false},
      {"a", "ca*", 3, false},
      {"t", "cat", 3, false}},
     3},
    {"doubled letters", "all", {{"a", "a**", 3, false}, {"l", "al*", 3, false}, {"l", "all", 3, false}}, 3},
    {"one letter by hint", "a", {{"?", "a", 0, false}}, 0},
    // File names may hold "*": a revealed one must not be taken for a hidden letter.
    {"a star in the word stays in its place",
     "*a*",
     {{"*", "***", 3, false}, {"a", "*a*", 3, false}, {"?", "*a*", 2, false}},
     2},
};

class LetterCheckTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(LetterCheckTest, RevealsLettersAndScoresTheWord)
{
    const auto& scenario = GetParam();
    GameState state = presenting(scenario.word);
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const auto& step = scenario.steps[i];
        // A word finished before its script ends would make the remaining steps meaningless, so
        // the step loop stops here.
        ASSERT_FALSE(state.boolWordFinished) << "finished early at step " << i;
        const bool hint = step.letter == "?";
        // A hint passes the letter expectedLetter gives for the current position, flagged as a
        // hint so it costs a point.
        const auto result = applyLetter(state, hint ? expectedLetter(state) : step.letter, hint);
        EXPECT_EQ(state.PhraseToSpellMask, step.mask) << "step " << i;
        EXPECT_EQ(state.CountAvailable, step.points) << "step " << i;
        EXPECT_EQ(result.beep, step.beep) << "step " << i;
        // Only the script's last step may report the word as completed.
        EXPECT_EQ(result.wordCompleted, i + 1 == scenario.steps.size()) << "step " << i;
    }
    EXPECT_TRUE(state.boolWordFinished);
    EXPECT_EQ(state.CountCorrect, scenario.scored);
    // Once finished, the position sits one past the last letter, at the word's length: 3 for "cat"
    // and for "*a*".
    EXPECT_EQ(state.intCurrentLetter, static_cast<int>(scenario.word.size()));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LetterCheckTest, ::testing::ValuesIn(scenarios),
                         [](const auto& scenarioInfo) {
                             // gtest names take only letters, digits and underscores, so every
                             // other character becomes '_': "hint first" becomes "hint_first". The
                             // unsigned char cast keeps isalnum defined for bytes above 127.
                             std::string name = scenarioInfo.param.title;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(LetterCheck, LettersAfterTheWordIsFinishedChangeNothing)
{
    GameState state = presenting("cat");
    for (const std::string letter : {"c", "a", "t"})
        applyLetter(state, letter, false);
    ASSERT_TRUE(state.boolWordFinished);
    // Even the word's own letters beep once it is finished, and neither a letter nor a hint
    // changes the score, points, mask or position.
    for (const std::string letter : {"t", "T", "c", "x"}) {
        for (const bool hint : {false, true}) {
            const auto result = applyLetter(state, letter, hint);
            EXPECT_TRUE(result.beep) << letter;
            EXPECT_FALSE(result.wordCompleted) << letter << " must not credit the word again";
            EXPECT_EQ(state.CountCorrect, 3) << letter;
            EXPECT_EQ(state.CountAvailable, 3) << letter;
            EXPECT_EQ(state.PhraseToSpellMask, "cat") << letter;
            EXPECT_EQ(state.intCurrentLetter, 3) << letter;
        }
    }
}

TEST(LetterCheck, HintsNeverTakePointsBelowZero)
{
    GameState state = presenting("cat");
    // With no points left, three hints still reveal all of "cat" and the count stays at 0 rather
    // than going negative.
    state.CountAvailable = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(applyLetter(state, expectedLetter(state), true).beep);
        EXPECT_EQ(state.CountAvailable, 0);
    }
    EXPECT_TRUE(state.boolWordFinished);
    EXPECT_EQ(state.CountCorrect, 0);
}

// A position outside the word, or a word of no letters, leaves nothing to reveal:
// every key and every hint is wrong, and the position never leaves the word.
TEST(LetterCheck, APositionOutsideTheWordChangesNothing)
{
    struct Placement {
        std::string word;
        int position;
    };
    // Positions before the start (-1), past the end (4) and on an empty word.
    const Placement placements[] = {{"cat", 0}, {"cat", -1}, {"cat", 4}, {"", 1}, {"", 0}};
    for (const auto& placement : placements) {
        for (const std::string letter : {"c", "t", ""}) {
            for (const bool hint : {false, true}) {
                // A fresh state for each combination, so one rejected input cannot affect the
                // next.
                GameState state = presenting(placement.word);
                state.intCurrentLetter = placement.position;
                const auto result = applyLetter(state, letter, hint);
                const auto where = placement.word + " at " + std::to_string(placement.position) +
                                   ", letter '" + letter + "', hint " + std::to_string(hint);
                EXPECT_TRUE(result.beep) << where;
                EXPECT_FALSE(result.wordCompleted) << where;
                EXPECT_FALSE(state.boolWordFinished) << where;
                EXPECT_EQ(state.intCurrentLetter, placement.position) << where;
                EXPECT_EQ(state.PhraseToSpellMask, std::string(placement.word.size(), '*')) << where;
                // Points stay at the word's length, which is what a freshly presented word starts
                // with.
                EXPECT_EQ(state.CountAvailable, static_cast<int>(placement.word.size())) << where;
                EXPECT_EQ(state.CountCorrect, 0) << where;
            }
        }
    }
}

TEST(LetterCheck, AccentedLettersMatchIgnoringCase)
{
    // Each accented letter is two bytes, so matching has to compare whole characters; an
    // unaccented "e" does not match "é".
    GameState state = presenting("\xC3\xA9t\xC3\xA9");        // été
    EXPECT_FALSE(applyLetter(state, "\xC3\x89", false).beep); // É
    EXPECT_TRUE(applyLetter(state, "e", false).beep);
    EXPECT_FALSE(applyLetter(state, "T", false).beep);
    EXPECT_TRUE(applyLetter(state, "\xC3\xA9", false).wordCompleted);
    // The mask keeps each letter as it was typed: "É", then "T", then "é".
    EXPECT_EQ(state.PhraseToSpellMask, "\xC3\x89T\xC3\xA9");
    // Three points for three letters, although the word is five bytes long.
    EXPECT_EQ(state.CountCorrect, 3);
}

TEST(LetterCheck, PointsCaption)
{
    EXPECT_EQ(pointsCaption(5), "points: 5");
    EXPECT_EQ(pointsCaption(0), "points: 0");
}

} // namespace
} // namespace lumble
