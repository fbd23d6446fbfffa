/*
 * Drives Game through its action and key handlers over fakes. The window records text, geometry,
 * colours and the current page. The desktop records beeps, speech, log lines, exits and journal
 * entries. Folders, file lines and picture sizes are held in memory, and random draws are
 * scripted. Each test opens the game, then moves through the players, start, word and results
 * pages as a child would. The default library has one list, Animals, with three pictures in two
 * groups, so a full game without hints scores 3 + 5 + 4 = 12 points.
 */
#include "game/game.h"
#include "game/letter_check.h"
#include "support/fakes.h"
#include "support/in_memory_files.h"
#include "support/in_memory_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lumble {
namespace {

using testing::FakeDesktop;
using testing::FakeWindow;
using testing::InMemoryLister;
using testing::InMemoryPictureSource;
using testing::InMemoryReader;
using testing::ScriptedRandom;

// Where the game looks for its library, which is held in memory.
const std::filesystem::path appFolder = "/app";
const std::filesystem::path wordsFolder = appFolder / "words";

// A game over a library in memory, played through fake controls.
class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        // Items sit at list/group/item: Animals holds the groups farm and pond.
        lister.addFile(wordsFolder / "Animals/farm/cat.png");
        lister.addFile(wordsFolder / "Animals/farm/horse.png");
        lister.addFile(wordsFolder / "Animals/pond/frog.png");
        // Sizes are keyed by file name. A picture without one cannot be read.
        pictures.sizes = {{"cat.png", {400, 300}}, {"horse.png", {1400, 700}}, {"frog.png", {700, 1120}}};
    }

    Game& open()
    {
        game.Open();
        return game;
    }

    void type(const std::string& letters)
    {
        for (char letter : letters)
            game.KeyDown(std::string(1, letter), false);
    }

    // Finishes the word on the page, taking `hints` hints first.
    void finishWord(int hints)
    {
        // Hints stop early once they have finished the word. After that, only the expected letter
        // is typed, so no key is ever wrong.
        for (int i = 0; i < hints && !game.state().boolWordFinished; ++i)
            game.WordButton_Action();
        while (!game.state().boolWordFinished)
            game.KeyDown(expectedLetter(game.state()), false);
    }

    std::string playGame(int hintsPerWord)
    {
        // A game runs from Start until the page is no longer the word page. Return after each
        // finished word moves on, and the last one leads to results.
        game.btnStart_Action();
        while (window.currentPage == Page::word) {
            finishWord(hintsPerWord);
            game.KeyDown("\r", false);
        }
        return window.text(Control::txtScore);
    }

    FakeWindow window;
    FakeDesktop system{appFolder};
    InMemoryLister lister;
    InMemoryReader reader;
    InMemoryPictureSource pictures;
    ScriptedRandom random;
    // Game is declared last, so every fake it is handed is built first. Members are initialised in
    // declaration order.
    Game game{window, system.services(lister, reader, pictures, random)};
};

TEST_F(GameTest, OpenListsTheWordListsAndSaysWhereTheLibraryIs)
{
    lister.addFolder(wordsFolder / "Colours");
    lister.addFolder(wordsFolder / ".drafts");
    // A screen where the laid-out page differs from the design.
    system.screen.size = {1280, 1024};
    open();
    // .drafts is left out, and the lists come in name order, with the first one selected.
    EXPECT_EQ(window.rows, (std::vector<std::string>{"Animals", "Colours"}));
    EXPECT_EQ(window.selectedRow, 0);
    EXPECT_NE(window.text(Control::stinfo).find("2 word lists"), std::string::npos);
    // Both controls are centred across the 1280 width: (1280 − 300) / 2 = 490 and (1280 − 600) / 2
    // = 340.
    EXPECT_EQ(window.geometry(Control::btnStart), (Rect{490, 712, 300, 60}));
    EXPECT_EQ(window.geometry(Control::stinfo), (Rect{340, 892, 600, 20}));
}

TEST_F(GameTest, MissingLibraryIsExplainedOnTheStartPage)
{
    lister.remove(wordsFolder);
    open();
    EXPECT_TRUE(window.rows.empty());
    EXPECT_NE(window.text(Control::stinfo).find("no folder named words"), std::string::npos);
    game.btnStart_Action();
    // Start with no list beeps once and leaves the start page in place.
    EXPECT_EQ(system.sound.beeps, 1);
    EXPECT_EQ(window.currentPage, Page::start);
}

TEST_F(GameTest, ScoresOfWholeGames)
{
    open();
    EXPECT_EQ(playGame(0), "12 out of 12");
    game.btnMore_Action();
    EXPECT_EQ(window.currentPage, Page::start);
    EXPECT_EQ(playGame(1), "9 out of 12") << "one hint per word costs three points";
    game.btnMore_Action();
    // Hints that finish every word score zero, never below.
    EXPECT_EQ(playGame(99), "0 out of 12");
    EXPECT_EQ(system.sound.beeps, 0);
}

TEST_F(GameTest, TwoHintsInAGameScoreTenOutOfTwelve)
{
    open();
    game.btnStart_Action();
    // Two hints on the first word only, so 12 − 2 = 10.
    game.WordButton_Action();
    game.WordButton_Action();
    while (window.currentPage == Page::word) {
        finishWord(0);
        game.KeyDown("\r", false);
    }
    EXPECT_EQ(window.text(Control::txtScore), "10 out of 12");
    EXPECT_FALSE(window.isVisible(Control::txtFeedback));
    EXPECT_FALSE(window.isVisible(Control::txtFeedbackMessage));
    EXPECT_EQ(window.geometry(Control::txtScore), (Rect{100, 370, 800, 60}));
}

TEST_F(GameTest, EachItemIsPresentedOnceInTheShuffledOrder)
{
    open();
    game.btnStart_Action();
    std::vector<std::string> seen;
    while (window.currentPage == Page::word) {
        // The item is recorded as each word comes up. Sorting removes the shuffle, leaving a check
        // that each item came exactly once.
        seen.push_back(game.state().WordFile->name);
        finishWord(0);
        game.KeyDown("\r", false);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"cat.png", "frog.png", "horse.png"}));
}

TEST_F(GameTest, TypingRevealsLettersAndWrongLettersBeep)
{
    lister.remove(wordsFolder);
    lister.addFile(wordsFolder / "One/g/cat.png");
    open();
    game.btnStart_Action();
    ASSERT_EQ(window.currentPage, Page::word);
    // Each letter not yet revealed shows as *, and the button shows the points still to win, one
    // per letter.
    EXPECT_EQ(window.text(Control::WordTextbox), "***");
    EXPECT_EQ(window.text(Control::WordButton), "points: 3");
    type("x");
    EXPECT_EQ(system.sound.beeps, 1);
    type("\r");
    EXPECT_EQ(system.sound.beeps, 2) << "Return is compared like a letter while the word is unfinished";
    type("C");
    EXPECT_EQ(window.text(Control::WordTextbox), "C**");
    type("at");
    // A finished word shows its message in green.
    EXPECT_TRUE(game.state().boolWordFinished);
    EXPECT_EQ(window.text(Control::txtWellDone), "Word Complete!");
    EXPECT_TRUE(window.isVisible(Control::txtWellDone));
    EXPECT_EQ(window.colours[static_cast<std::size_t>(Control::txtWellDone)], (Colour{0, 255, 0}));
    type("z");
    EXPECT_EQ(system.sound.beeps, 2) << "letters after the word is finished are ignored silently";
    // Once the word is finished, the word button moves on instead of giving a hint. Return on the
    // results page does nothing.
    game.WordButton_Action();
    EXPECT_EQ(window.currentPage, Page::results);
    EXPECT_EQ(window.text(Control::txtScore), "3 out of 3");
    type("\r");
    EXPECT_EQ(window.currentPage, Page::results);
}

TEST_F(GameTest, CommandKeyQuitsOnlyWithQ)
{
    open();
    game.KeyDown("a", true);
    EXPECT_TRUE(system.exit.statuses.empty());
    game.KeyDown("Q", true);
    // Command-Q and the Quit button each exit once with status 0. Command with another letter does
    // nothing.
    game.btnQuit_Action();
    EXPECT_EQ(system.exit.statuses, (std::vector<int>{0, 0}));
}

TEST_F(GameTest, KeysOnTheStartPageAreIgnored)
{
    open();
    game.KeyDown("a", false);
    EXPECT_EQ(system.sound.beeps, 0);
    EXPECT_EQ(window.currentPage, Page::start);
}

TEST_F(GameTest, EmptyWordListBeepsAndStaysOnTheStartPage)
{
    // A list whose only group holds nothing but a dot file, plus a loose file outside any group,
    // has no items to play.
    lister.addFolder(wordsFolder / "AAA empty/group");
    lister.addFile(wordsFolder / "AAA empty/loose.png");
    lister.addFile(wordsFolder / "AAA empty/group/.DS_Store");
    open();
    ASSERT_EQ(window.rows.front(), "AAA empty");
    game.btnStart_Action();
    EXPECT_EQ(system.sound.beeps, 1);
    EXPECT_EQ(window.currentPage, Page::start);
    EXPECT_TRUE(game.state().WordList.empty());
}

TEST_F(GameTest, MissingNamedTargetWarnsInRedAndStillPlays)
{
    lister.remove(wordsFolder);
    // The item names its target "dog", but its phrase does not hold that word.
    lister.addFile(wordsFolder / "One/g/the cat sat.dog.jpg");
    open();
    random.draws = {1};
    game.btnStart_Action();
    // The game still plays the phrase, with a red warning in place of the well-done text.
    EXPECT_EQ(window.text(Control::txtWellDone), "Warning 'dog' not found!");
    EXPECT_TRUE(window.isVisible(Control::txtWellDone));
    EXPECT_EQ(window.colours[static_cast<std::size_t>(Control::txtWellDone)], (Colour{255, 0, 0}));
    EXPECT_EQ(game.state().CountViewed, 3);
}

TEST_F(GameTest, ItemThatIsNotAPictureGetsAPlaceholderLaidOutByTheSameRules)
{
    lister.remove(wordsFolder);
    lister.addFile(wordsFolder / "One/g/notes.txt");
    open();
    game.btnStart_Action();
    ASSERT_EQ(window.currentPage, Page::word);
    ASSERT_EQ(window.shownPictures.size(), 1u);
    const Rect well = window.geometry(Control::WordDisplay);
    EXPECT_EQ((Size{well.width, well.height}), window.shownPictures.front());
    // The grey square gets the size a picture would get. It is centred in the 560-high area below
    // 80.
    EXPECT_EQ(well.top, 80 + (560 - well.height) / 2);
    EXPECT_NE(window.text(Control::stinfo).find("notes.txt"), std::string::npos)
        << "the adult learns which file";
}

TEST_F(GameTest, PhraseWithoutAnyWordIsSkipped)
{
    lister.remove(wordsFolder);
    // A name of only spaces leaves no word, so it is skipped and only dog scores.
    lister.addFile(wordsFolder / "One/g/   .png");
    lister.addFile(wordsFolder / "One/g/dog.png");
    open();
    game.btnStart_Action();
    ASSERT_EQ(window.currentPage, Page::word);
    EXPECT_EQ(game.state().PhraseToSpell, "dog");
    finishWord(0);
    game.KeyDown("\r", false);
    EXPECT_EQ(window.text(Control::txtScore), "3 out of 3");
}

// Each problem reaches the platform once, with the full path where there is
// one, and the start page shows it as well where the adult should look.
TEST(GameProblems, AreReportedOnceAndShownOnTheStartPage)
{
    using Expected = std::function<std::string(const std::filesystem::path& words)>;
    const struct {
        const char* situation;
        std::vector<std::string> items; // below words/One/g
        Expected reported;
        Expected shown; // null: the start page says something else
    } cases[] = {
        {"no library",
         {},
         [](const auto& words) {
             return "No word library: there is no folder named words at " + words.string();
         },
         [](const auto& words) {
             return "No word library: there is no folder named words at " + words.string();
         }},
        {"not a picture",
         {"notes.txt"},
         [](const auto& words) {
             return "not a picture, shown as a grey square: " + (words / "One/g/notes.txt").string();
         },
         [](const auto&) { return std::string("Not a picture, shown as a grey square: notes.txt"); }},
        {"no word to spell",
         {"cat.png", "   .png"},
         [](const auto& words) {
             return "skipping " + (words / "One/g/   .png").string() + ": no word to spell";
         },
         nullptr},
    };
    for (const auto& problem : cases) {
        SCOPED_TRACE(problem.situation);
        InMemoryLister lister;
        for (const auto& name : problem.items)
            lister.addFile(wordsFolder / "One/g" / name);
        FakeWindow window;
        FakeDesktop system{appFolder};
        InMemoryReader reader;
        InMemoryPictureSource pictures;
        pictures.sizes = {{"cat.png", {400, 300}}};
        ScriptedRandom random;
        Game game{window, system.services(lister, reader, pictures, random)};
        game.Open();
        game.btnStart_Action();
        // The word button is pressed until the word page is gone, so each case ends at results or
        // back at start.
        while (window.currentPage == Page::word)
            game.WordButton_Action();
        // Exactly one log line is written, the reported one.
        EXPECT_EQ(system.log.lines, std::vector<std::string>{problem.reported(wordsFolder)});
        if (problem.shown) {
            EXPECT_EQ(window.text(Control::stinfo), problem.shown(wordsFolder));
        }
    }
}

TEST_F(GameTest, SubstitutionTableMapsTypedKeysWhenSwitchedOn)
{
    lister.remove(wordsFolder);
    lister.addFile(wordsFolder / "One/g/cat.png");
    // The first line maps 1 to c. The second maps 2 to a, and its third field is ignored.
    reader.files[appFolder / "CharacterSubstitution.txt"] = {"1*c", "2*a*ignored"};
    open();
    game.btnStart_Action();
    type("1");
    EXPECT_EQ(system.sound.beeps, 1) << "the table is not used while the check box is off";
    window.handwritingChecked = true;
    game.chkboxHandwritingLetters_Action();
    type("12");
    // With the box on, 1 and 2 type c and a, revealing two letters.
    EXPECT_EQ(window.text(Control::WordTextbox), "ca*");
    window.handwritingChecked = false;
    game.chkboxHandwritingLetters_Action();
    window.handwritingChecked = true;
    type("3");
    EXPECT_EQ(system.sound.beeps, 2) << "switching off empties the table";
}

TEST_F(GameTest, RecoveryReturnsToACleanStartPage)
{
    open();
    game.btnStart_Action();
    // Recovery in mid-game clears the list and shows its reason. Start then works as before.
    game.recoverFromFailure("disk vanished");
    EXPECT_EQ(window.currentPage, Page::start);
    EXPECT_TRUE(game.state().WordList.empty());
    EXPECT_NE(window.text(Control::stinfo).find("disk vanished"), std::string::npos);
    game.btnStart_Action();
    EXPECT_EQ(window.currentPage, Page::word);
}

} // namespace
} // namespace lumble

namespace lumble {
namespace {

TEST_F(GameTest, TheJournalHearsEachFinishedWordWithItsFacts)
{
    open();
    game.btnStart_Action();
    std::vector<FinishedWord> expected;
    while (window.currentPage == Page::word) {
        const auto& state = game.state();
        FinishedWord word;
        word.word = state.PhraseToSpell;
        word.item = state.WordFile->name;
        word.letters = static_cast<int>(word.word.size());
        // Each wrong key is paired with the letter expected when it was typed. 9 is typed at the
        // first letter, and space at the second, because the hint in between revealed the first.
        word.wrongKeys = {{"9", word.word.substr(0, 1)}, {" ", word.word.substr(1, 1)}};
        type("9");
        game.WordButton_Action();
        type(" ");
        finishWord(1);
        word.hints = 2;
        // Two hints per word over 12 letters gives 12 − 3 × 2 = 6.
        word.points = word.letters - 2;
        expected.push_back(word);
        game.KeyDown("\r", false);
    }
    const auto& told = system.journal.words;
    ASSERT_EQ(told.size(), expected.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(told[i].item);
        EXPECT_EQ(told[i].list, "Animals");
        EXPECT_EQ(told[i].group, told[i].word == "frog" ? "pond" : "farm");
        EXPECT_EQ(told[i].item, expected[i].item);
        EXPECT_EQ(told[i].word, expected[i].word);
        EXPECT_EQ(told[i].letters, expected[i].letters);
        EXPECT_EQ(told[i].wrongKeys, expected[i].wrongKeys);
        EXPECT_EQ(told[i].hints, expected[i].hints);
        EXPECT_EQ(told[i].points, expected[i].points);
        // Every word carries the same game start time. Each word is presented after that start and
        // finished after it was presented.
        EXPECT_EQ(told[i].gameStarted, told.front().gameStarted);
        EXPECT_LT(told[i].gameStarted, told[i].presented);
        EXPECT_LT(told[i].presented, told[i].finished);
    }
    EXPECT_EQ(window.text(Control::txtScore), "6 out of 12");
}

// A library with players: "Who is playing?" comes first, and after each game.
class PlayersGameTest : public GameTest {
protected:
    PlayersGameTest()
    {
        // Two players, each with a picture file. Only Anna's has a size, so Zoë's cannot be read.
        lister.addFile(wordsFolder / ".players/Anna.png");
        lister.addFile(wordsFolder / ".players/Zoë.svg");
        lister.addFile(wordsFolder / "Practice Anna/g/dog.png");
        lister.addFile(wordsFolder / "Practice Zoë/g/dog.png");
        pictures.sizes["Anna.png"] = {64, 64};
    }
};

TEST_F(PlayersGameTest, WhoIsPlayingComesFirstAndTheChildChoosesByTheirButton)
{
    open();
    EXPECT_EQ(window.currentPage, Page::players);
    EXPECT_EQ(window.playersHeading, "Who is playing?");
    ASSERT_EQ(window.playerButtons.size(), 2u);
    EXPECT_EQ(window.playerButtons[0].name, "Anna");
    EXPECT_EQ(window.playerButtons[1].name, "Zoë");
    // The names first, then the pictures one by one.
    EXPECT_FALSE(window.playerButtons[0].picture);
    // Player pictures load on later calls, after the names. The first call shows Anna's, and Zoë's
    // never shows.
    EXPECT_TRUE(game.showNextPlayerPicture());
    EXPECT_FALSE(game.showNextPlayerPicture());
    EXPECT_FALSE(game.showNextPlayerPicture());
    // Zoë's drawing cannot be read: a grey square for her, a word for the adult.
    EXPECT_TRUE(window.playerButtons[0].picture);
    EXPECT_FALSE(window.playerButtons[1].picture);
    EXPECT_NE(window.text(Control::stinfo).find("Not a picture, shown as a grey square: .players/Zoë.svg"),
              std::string::npos);
    // Keys on Who is playing, letters and Return included, are ignored without a beep.
    for (const char* key : {"a", "\r", " ", "Z"})
        game.KeyDown(key, false);
    EXPECT_EQ(window.currentPage, Page::players);
    EXPECT_EQ(system.sound.beeps, 0);
    game.playerButton_Action(1);
    EXPECT_EQ(window.currentPage, Page::start);
    // Only the chosen child's Practice list appears beside Animals.
    EXPECT_EQ(window.rows, (std::vector<std::string>{"Animals", "Practice Zoë"}));
}

TEST_F(PlayersGameTest, TheChosenChildIsTheJournalsPlayerAndMoreAsksAgain)
{
    open();
    game.playerButton_Action(0);
    EXPECT_EQ(window.rows, (std::vector<std::string>{"Animals", "Practice Anna"}));
    window.selectedRow = 1;
    playGame(0);
    EXPECT_EQ(window.currentPage, Page::results);
    game.btnMore_Action();
    EXPECT_EQ(window.currentPage, Page::players);
    game.playerButton_Action(1);
    // Anna's list is not Zoë's: the drop-down starts again at the first row.
    EXPECT_EQ(window.rows, (std::vector<std::string>{"Animals", "Practice Zoë"}));
    // The list changed with the player, so the drop-down goes back to its first row.
    EXPECT_EQ(window.selectedRow, 0);
    playGame(0);
    const auto& told = system.journal.words;
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[0].player, "Anna");
    EXPECT_EQ(told[0].list, "Practice Anna");
    EXPECT_EQ(told[1].player, "Zoë");
    EXPECT_EQ(told[3].player, "Zoë");
}

TEST_F(PlayersGameTest, AChildsNameIsSaidOnWhoIsPlayingOnly)
{
    open();
    game.sayPlayerName(1);
    game.sayPlayerName(0);
    game.sayPlayerName(2); // no such button
    // Each name is said as Speech with its other two fields empty. An index past the buttons says
    // nothing.
    EXPECT_EQ(system.sound.said, (std::vector<Voice>{Speech{"", "Zoë", ""}, Speech{"", "Anna", ""}}));
    game.playerButton_Action(0);
    game.sayPlayerName(1);
    // Once a child is chosen, the page is gone and saying a name does nothing.
    EXPECT_EQ(system.sound.said.size(), 2u);
}

TEST_F(PlayersGameTest, CommandQQuitsFromWhoIsPlaying)
{
    open();
    game.KeyDown("q", true);
    EXPECT_EQ(system.exit.statuses, (std::vector<int>{0}));
}

TEST_F(GameTest, WithoutPlayersTheStartPageComesFirstAndAfterMore)
{
    // A .players folder holding only a dot file and a text file gives no players. The start page
    // comes first, Practice Anna is an ordinary list, and the journal records no player.
    lister.addFolder(wordsFolder / ".players");
    lister.addFile(wordsFolder / ".players/.Anna.png");
    lister.addFile(wordsFolder / ".players/notes.txt");
    lister.addFolder(wordsFolder / "Practice Anna");
    open();
    EXPECT_EQ(window.currentPage, Page::start);
    EXPECT_TRUE(window.playerButtons.empty());
    EXPECT_EQ(window.rows, (std::vector<std::string>{"Animals", "Practice Anna"}));
    window.selectedRow = 0;
    playGame(0);
    game.btnMore_Action();
    EXPECT_EQ(window.currentPage, Page::start);
    EXPECT_EQ(system.journal.words.front().player, "");
}

} // namespace
} // namespace lumble
