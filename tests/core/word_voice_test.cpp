/*
 * Tests how a word item finds its voice. It may be a recording in the group's voice folder,
 * matched by the item's name or by its word, ignoring letter case and normalisation. Failing that,
 * the computer speaks the word in the language named by the list's speech file. The file also
 * tests which voices can be foreseen before a word is drawn, and that a library's voices are found
 * by listing only its root and lists. Through whole games on an in-memory lister, it checks when
 * the sound fake records a voice as said, prepared or stopped.
 */
#include "game/game.h"
#include "game/word_voice.h"
#include "support/fakes.h"
#include "support/in_memory_files.h"
#include "support/in_memory_pictures.h"
#include "support/recording_lister.h"
#include "support/temp_library.h"
#include "disk/disk_entry_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumble {
namespace {

using testing::InMemoryLister;

// Every case keeps its items in this one group, so the list is Animals. Its speech file is
// /app/words/Animals/.speak, found beneath the desktop root /app.
const std::filesystem::path group = "/app/words/Animals/farm";

// One voiceAmong case: the recordings placed in the voice folder, the item and its word, and the
// expected recording's name, or none.
struct Lookup {
    const char* situation;
    std::vector<std::string> recordings;
    std::string item;
    std::string word;
    std::optional<std::string> expected; // the recording's name
};

// Traced: for "the cat sat.cat.png" with word "cat", both "cat.m4a" and "the cat sat.cat.ogg"
// match, and the one named like the whole item wins. For "cat.x.ogg", only ".ogg" is stripped, so
// "cat.x" matches neither the item nor the word. Among several matches, "cat.flac" sorts before
// "cat.m4a" and "cat.wav".
const Lookup lookups[] = {
    {"named like the item",
     {"cat.m4a", "the cat sat.cat.ogg"},
     "the cat sat.cat.png",
     "cat",
     "the cat sat.cat.ogg"},
    {"named like the word", {"cat.m4a", "dog.m4a"}, "the cat sat.cat.png", "cat", "cat.m4a"},
    {"the item's name wins over the word", {"cat.mp3", "cat.png.wav"}, "cat.png", "cat", "cat.mp3"},
    {"letter case ignored", {"CAT.M4A"}, "Cat.png", "cat", "CAT.M4A"},
    {"decomposed name equals composed",
     {"cafe\xCC\x81.ogg"},
     "caf\xC3\xA9.png",
     "caf\xC3\xA9",
     "caf\xC3\xA9.ogg"},
    {"several: the first in name order", {"cat.wav", "cat.flac", "cat.m4a"}, "cat.png", "cat", "cat.flac"},
    {"only the last extension goes", {"cat.x.ogg"}, "cat.png", "cat", std::nullopt},
    {"a name with no extension", {"cat"}, "kitten.png", "cat", "cat"},
    {"hidden recordings are not played", {".cat.ogg"}, "x.png", ".cat", std::nullopt},
    {"no recording for the word", {"dog.ogg"}, "cat.png", "cat", std::nullopt},
};

TEST(WordVoice, FindsTheRecordingOfAWordItem)
{
    // Each case gets a fresh lister, so the recordings of one case never reach another.
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.situation);
        InMemoryLister lister;
        for (const auto& name : lookup.recordings)
            lister.addFile(group / voiceFolderName, name);
        const auto recordings = lister.list(group / voiceFolderName);
        const FolderEntry item{group / lookup.item, lookup.item};
        // No speech language is passed, so only a recording can be found, and it comes back as a
        // Voice holding a Recording.
        const auto found = voiceAmong(recordings, item, lookup.word, std::nullopt);
        ASSERT_EQ(found.has_value(), lookup.expected.has_value());
        if (found) {
            // Named as the entry is shown, NFC.
            const auto entry = std::find_if(
                recordings.entries.begin(), recordings.entries.end(),
                [&](const FolderEntry& each) { return each.path == std::get<Recording>(*found).file; });
            // The found recording is known only by its path, so its listed entry is looked up to
            // compare names. In the decomposed case the expected name is the composed one.
            ASSERT_NE(entry, recordings.entries.end());
            EXPECT_EQ(entry->name, *lookup.expected);
        }
    }
}

TEST(WordVoice, TheComputerVoiceSpeaksOnlyWithoutARecordingAndWhereTheListAsksForIt)
{
    InMemoryLister lister;
    lister.addFile(group / voiceFolderName / "dog.ogg");
    const FolderEntry cat{group / "the cat sat.cat.png", "the cat sat.cat.png"};
    const FolderEntry dog{group / "dog.png", "dog.png"};

    // Without a language only recordings count, and cat has none, so nothing is voiced.
    EXPECT_EQ(voiceFor(lister, cat, "cat", std::nullopt), std::nullopt);
    // Given a language, cat is spoken. The Speech holds the language, the word, and the phrase in
    // front of the word, "the cat sat".
    EXPECT_EQ(voiceFor(lister, cat, "cat", "fr"), (Voice{Speech{"fr", "cat", "the cat sat"}}));
    // A recording wins over speech even where a language is given.
    EXPECT_EQ(voiceFor(lister, dog, "dog", "fr"), (Voice{Recording{group / voiceFolderName / "dog.ogg"}}));
    const FolderEntry word{group / "Pig.png", "Pig.png"};
    // An empty language string still counts as a language, unlike nullopt, so Pig is spoken.
    EXPECT_EQ(voiceFor(lister, word, "Pig", ""), (Voice{Speech{"", "Pig", ""}}))
        << "a phrase that is the word alone is not said twice";
}

TEST(WordVoice, AVoiceIsForeseenOnlyWhereItsWordNeedsNoDraw)
{
    InMemoryLister lister;
    lister.addFile(group / voiceFolderName / "hen.ogg");
    struct Case {
        std::string name;
        std::optional<Voice> foreseen;
    };
    // "Pig.png" is its own word, so its voice is known ahead. A recording can be foreseen just as
    // speech can, as for hen.
    const Case cases[] = {
        {"the cat sat.cat.png", Speech{"en", "cat", "the cat sat"}},
        {"Pig.png", Speech{"en", "Pig", ""}},
        {"the dog ran.png", std::nullopt}, // its word is drawn when it is presented
        {"the hen.hen.png", Recording{group / voiceFolderName / "hen.ogg"}},
        {"  .png", std::nullopt}, // no word to spell at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(foreseenVoice(lister, FolderEntry{group / c.name, c.name}, "en"), c.foreseen) << c.name;
}

TEST(WordVoice, TheSpeechFileNamesTheLanguage)
{
    struct Case {
        std::optional<std::vector<std::string>> lines;
        std::optional<std::string> language;
    };
    // A missing .speak file gives nullopt, while an empty first line gives an empty language. Only
    // the first line counts, and it is trimmed down to "pt-BR".
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {std::vector<std::string>{""}, ""},
        {std::vector<std::string>{"fr"}, "fr"},
        {std::vector<std::string>{"\xEF\xBB\xBF pt-BR \r", "ignored"}, "pt-BR"},
    };
    for (const auto& c : cases) {
        testing::InMemoryReader reader;
        if (c.lines)
            reader.files["/app/words/Animals/.speak"] = *c.lines;
        EXPECT_EQ(speechLanguageOf(reader, "/app/words/Animals"), c.language);
    }
}

TEST(WordVoice, ALibraryHasVoicesWhereAListSpeaksOrAGroupHasRecordings)
{
    struct Case {
        const char* situation;
        std::vector<std::string> files; // beneath words/
        std::vector<std::string> links; // beneath words/, each a link to nowhere
        bool voices;
    };
    // A .speak file counts only directly inside a list folder. A voice folder counts only inside a
    // group, one level below a list. An empty voice folder and a dangling link named .voice both
    // count, because what is looked for is the entry, not its contents.
    const Case cases[] = {
        {"no voices", {"Animals/farm/cat.png", "Animals/farm/.hidden/x.ogg"}, {}, false},
        {"a list that speaks", {"Animals/farm/cat.png", "Animals/.speak"}, {}, true},
        {"recordings in a group", {"Animals/farm/cat.png", "Birds/wild/.voice/owl.m4a"}, {}, true},
        {"an empty voice folder still counts", {"Animals/farm/.voice/.keep"}, {}, true},
        {"a speech file of a group is not a list's", {"Animals/farm/.speak"}, {}, false},
        {"a speech file at the root is no list's", {".speak", "Animals/farm/cat.png"}, {}, false},
        {"a voice folder of a list is no group's", {"Animals/.voice/cat.ogg"}, {}, false},
        {"a link, even a broken one, is an entry", {"Animals/farm/cat.png"}, {"Animals/farm/.voice"}, true},
        {"no library", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        testing::TempLibrary library;
        for (const auto& file : c.files)
            library.addFile(std::filesystem::path("words") / file);
        for (const auto& link : c.links)
            std::filesystem::create_symlink("/nonexistent/lumble", library.words() / link);
        testing::RecordingLister lister;
        // DiskEntryLookup looks up group-level names in the temporary library on disk, while the
        // recording lister notes every folder that is listed.
        EXPECT_EQ(libraryHasVoices(lister, DiskEntryLookup(), library.words()), c.voices);
        // The library and its lists only: a group is looked into by name, never listed.
        for (const auto& listed : lister.listed)
            EXPECT_TRUE(listed == library.words() || listed.parent_path() == library.words()) << listed;
    }
}

// The voice through whole games: said as each word shows, again on a press,
// stopped by the results page, More... and quitting.
class GameVoiceTest : public ::testing::Test {
protected:
    // Each game has one list, Animals, with one group holding cat.png and its recording. Tests add
    // dog.png and other files before calling Open.
    GameVoiceTest()
    {
        lister.addFile(group / "cat.png");
        lister.addFile(group / voiceFolderName / "cat.ogg");
        pictures.sizes = {{"cat.png", {400, 300}}};
    }

    // Presses the word button until the state says the word is finished.
    void finishWord()
    {
        while (!game.state().boolWordFinished)
            game.WordButton_Action();
    }

    testing::FakeWindow window;
    testing::FakeDesktop system{"/app"};
    InMemoryLister lister;
    testing::InMemoryReader reader;
    testing::InMemoryPictureSource pictures;
    testing::ScriptedRandom random;
    Game game{window, system.services(lister, reader, pictures, random)};
};

TEST_F(GameVoiceTest, EachPresentedWordIsSaidAndAPressSaysItAgain)
{
    const Voice cat = Recording{group / voiceFolderName / "cat.ogg"};
    game.Open();
    game.sayWordAgain();
    EXPECT_TRUE(system.sound.said.empty()) << "nothing to say on the start page";
    game.btnStart_Action();
    EXPECT_EQ(system.sound.said, std::vector<Voice>{cat});
    game.sayWordAgain();
    EXPECT_EQ(system.sound.said, (std::vector<Voice>{cat, cat}));
    EXPECT_EQ(system.sound.beeps, 0) << "a press of the picture is no letter";
    // Three stars stand for the three letters of cat, so saying the word again spelled nothing.
    EXPECT_EQ(window.text(Control::WordTextbox), "***");

    finishWord();
    EXPECT_EQ(system.sound.said, (std::vector<Voice>{cat, cat, cat})) << "said once more as it is spelled";
    const int stopsBefore = system.sound.stops;
    // Return on a finished word moves on, and with a single word that leads to the results page.
    game.KeyDown("\r", false);
    EXPECT_EQ(window.currentPage, Page::results);
    EXPECT_GT(system.sound.stops, stopsBefore) << "the results page stops the voice";
    game.sayWordAgain();
    EXPECT_EQ(system.sound.said.size(), 3u) << "nothing is said on the results page";
}

TEST_F(GameVoiceTest, AWordWithoutAVoiceStopsTheLastOneAndStaysSilent)
{
    lister.addFile(group / "dog.png");
    game.Open();
    game.btnStart_Action();
    // The game decides whether cat or dog comes first, so each pass checks whichever is shown.
    // Only cat has a recording.
    for (int presented = 0; presented < 2; ++presented) {
        ASSERT_EQ(window.currentPage, Page::word);
        const bool hasVoice = game.state().WordFile->name == "cat.png";
        const auto saidBefore = system.sound.said.size();
        game.sayWordAgain();
        EXPECT_EQ(system.sound.said.size(), saidBefore + (hasVoice ? 1 : 0)) << game.state().WordFile->name;
        finishWord();
        game.KeyDown("\r", false);
    }
    EXPECT_EQ(system.sound.said.size(), 3u) << "cat said as it showed, on the press and as it was spelled";
    EXPECT_GE(system.sound.stops, 2) << "dog's presentation and the results page each stop the voice";
}

TEST_F(GameVoiceTest, TheNextWordsVoiceIsMadeReadyWhileThisOneIsSpelled)
{
    lister.addFile(group / "dog.png");
    lister.addFile(group / voiceFolderName / "dog.ogg");
    game.Open();
    game.btnStart_Action();
    const auto voiceOf = [&](const std::string& word) {
        return Voice{Recording{group / voiceFolderName / (word + ".ogg")}};
    };
    // Whichever word shows first, the other word's recording is prepared at once, before the first
    // one is spelled.
    const std::string first = game.state().WordFile->name == "cat.png" ? "cat" : "dog";
    const std::string second = first == "cat" ? "dog" : "cat";
    EXPECT_EQ(system.sound.prepared, std::vector<Voice>{voiceOf(second)});
    finishWord();
    game.KeyDown("\r", false);
    // The voice prepared earlier is the one said when the second word shows.
    EXPECT_EQ(system.sound.said.back(), voiceOf(second));
    EXPECT_EQ(system.sound.prepared.size(), 1u) << "nothing after the last word";
}

TEST_F(GameVoiceTest, MoreAndQuitStopTheVoice)
{
    game.Open();
    game.btnStart_Action();
    int stops = system.sound.stops;
    game.btnMore_Action();
    EXPECT_GT(system.sound.stops, stops);
    stops = system.sound.stops;
    // KeyDown of "q" with true quits the game. It stops the voice and records a single exit with
    // status 0.
    game.KeyDown("q", true);
    EXPECT_GT(system.sound.stops, stops);
    EXPECT_EQ(system.exit.statuses, std::vector<int>{0});
}

TEST_F(GameVoiceTest, AListWithASpeechFileSpeaksItsWordsWithoutRecordings)
{
    lister.addFile(group / "a big dog.dog.png");
    // Once cat.png is removed, the only item is "a big dog.dog.png", which has no recording, so
    // the list's .speak file makes it spoken.
    lister.remove(group / "cat.png");
    reader.files["/app/words/Animals/.speak"] = {"en"};
    game.Open();
    game.btnStart_Action();
    EXPECT_EQ(system.sound.said, (std::vector<Voice>{Speech{"en", "dog", "a big dog"}}));
    finishWord();
    EXPECT_EQ(system.sound.said,
              (std::vector<Voice>{Speech{"en", "dog", "a big dog"}, Speech{"en", "dog", ""}}))
        << "once spelled, the word is said alone";
}

} // namespace
} // namespace lumble
