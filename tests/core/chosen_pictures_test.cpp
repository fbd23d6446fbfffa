#include "editor/make_list.h"
#include "editor/picture_finder.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace lumble {
namespace {

using testing::contentsOf;

struct OwnFile {
    std::string file;
    std::string item;
};

// The item keeps the picture's extension, in lower case, unless it is no
// plain short one: then a name of three fields still names its word.
const OwnFile ownFiles[] = {
    {"Our Duck.JPG", "I can see a duck.duck.jpg"},    {"duck.jpeg", "I can see a duck.duck.jpeg"},
    {"duck.heic", "I can see a duck.duck.heic"},      {"duck", "I can see a duck.duck.picture"},
    {"duck.tar gz", "I can see a duck.duck.picture"}, {"duck.extension", "I can see a duck.duck.picture"},
};

class OwnPictureTest : public ::testing::TestWithParam<OwnFile> {};

TEST_P(OwnPictureTest, IsCopiedUnderTheEntrysNameAndCreditedToTheAdultWithTheRecording)
{
    testing::TempLibrary folder;
    const auto library = folder.addFolder("library");
    const auto own = folder.addFile(GetParam().file, "the adult's bytes");
    const auto found = folder.addFile("emoji/1F6A2.svg", "<svg/>");
    const std::map<std::string, FoundPicture> chosen{{"ship", {found, "U+1F6A2 ship", "Emoji One's ship"}},
                                                     {"duck", ownPicture(own)}};
    const ListRequest request{
        library, "Boats", "words", "en", {{"ship", "ship"}, {"I can see a duck", "duck"}, {"cat", "cat"}}};

    const auto outcome = makeList(
        request,
        [&chosen](const Entry& entry) -> std::optional<FoundPicture> {
            const auto picture = chosen.find(entry.word);
            return picture == chosen.end() ? std::nullopt : std::optional(picture->second);
        },
        [](const Entry& entry) {
            return entry.word == "duck" ? std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}
                                        : std::vector<std::uint8_t>{};
        });

    ASSERT_EQ(outcome.problem, "");
    EXPECT_EQ(outcome.written, 2u);
    EXPECT_EQ(outcome.missing, std::vector<std::string>{"cat"});
    EXPECT_EQ(contentsOf(library / "Boats/words" / GetParam().item), "the adult's bytes");
    EXPECT_EQ(contentsOf(library / "Boats/words/ship.svg"), "<svg/>");
    // The adult's recording, named as the game finds it for the item: its name less its last extension.
    const auto voice = std::filesystem::path(GetParam().item).replace_extension(".wav");
    EXPECT_EQ(contentsOf(library / "Boats/words/.voice" / voice), "RIFF");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(library / "Boats/words/.voice"), {}), 1);
    const auto licences = contentsOf(library / "Boats/.licences.txt");
    EXPECT_NE(licences.find("words/" + GetParam().item + ": the adult's own picture\n"), std::string::npos)
        << licences;
    EXPECT_NE(licences.find("words/ship.svg: Emoji One's ship\n"), std::string::npos) << licences;
}

INSTANTIATE_TEST_SUITE_P(Files, OwnPictureTest, ::testing::ValuesIn(ownFiles));

class PictureCandidatesTest : public ::testing::Test {
protected:
    PictureCandidatesTest()
    {
        for (const auto* file : {"1F6A2.svg", "26F5.svg", "1F6F3.svg", "1F986.svg"})
            folder.addFile(std::filesystem::path("emoji") / file, "<svg/>");
    }

    PictureFinder finder() const
    {
        // Each keyword of the ship names another emoji outright, whatever the ranking of lesser fits.
        return {{{"\U0001F6A2", "ship", {"liner", "ship", "yacht"}},
                 {"\u26F5", "yacht", {"yacht"}},
                 {"\U0001F6F3", "liner", {"liner"}},
                 {"\U0001F986", "duck", {"bird", "duck"}}},
                "en",
                folder.root() / "emoji"};
    }

    testing::TempLibrary folder;
};

TEST_F(PictureCandidatesTest, PutTheFoundPictureFirstThenTheBestForItsKeywordsEachOnce)
{
    const auto pictures = finder();
    const Entry ship{"ship", "ship"};
    const auto candidates = pictures.candidates(ship, 4);
    std::vector<std::string> shown;
    for (const auto& candidate : candidates)
        shown.push_back(candidate.shown);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front().file, pictures.find(ship)->file);
    EXPECT_EQ(shown, (std::vector<std::string>{"U+1F6A2 ship", "U+1F6F3 liner", "U+26F5 yacht"}));
}

TEST_F(PictureCandidatesTest, AreNoMoreThanAskedAndNoneForAWordWithoutPicture)
{
    const auto pictures = finder();
    EXPECT_EQ(pictures.candidates({"ship", "ship"}, 2).size(), 2u);
    EXPECT_TRUE(pictures.candidates({"xylophonium", "xylophonium"}, 4).empty());
}

// A French word reaches the English titles of the clip art only when CLDR
// gives it to one emoji in English too: then it is an English word for the same thing.
TEST(WordsSharedWithEnglish, AreTheWordsOneEmojiHasInBothLanguages)
{
    const std::vector<EmojiAnnotation> french{
        {"\U0001F3D3", "ping-pong", {"balle", "raquette", "Tennis de table"}},
        {"\U0001F408", "chat", {"animal", "chat"}},
        {"\U0001F35E", "pain", {"pain", "miche"}},
        {"\U0001F339", "rose", {"fleur", "rose"}},
        {"\U0001F6B0", "eau potable", {"eau", "potable"}}};
    const std::vector<EmojiAnnotation> english{
        {"\U0001F3D3", "ping pong", {"ball", "bat", "table tennis"}},
        {"\U0001F4AC", "speech balloon", {"chat", "dialog"}},
        {"\U0001F915", "face with head-bandage", {"hurt", "pain"}},
        {"\U0001F339", "rose", {"flower", "Rose"}},
        {"\U0001F6B0", "potable water", {"drinking", "potable", "water"}}};
    const auto shared = wordsSharedWithEnglish(french, english);
    const std::pair<const char*, bool> words[] = {
        {"table", true},   // a word of a keyword in each: "tennis de table", "table tennis"
        {"rose", true},    // the name in each, whatever its case
        {"potable", true}, // a word of the name in each
        {"chat", false},   // a cat in French, a talk in English: no emoji has both
        {"pain", false},   // bread in French, a hurt in English
        {"tennis", true},  {"balle", false}, {"ball", false},
    };
    for (const auto& [word, isShared] : words)
        EXPECT_EQ(shared.contains(word), isShared) << word;
}

TEST(PictureFinder, GivesAFrenchWordADrawingOnlyWhenItIsEnglishToo)
{
    testing::TempLibrary folder;
    folder.addFile("emoji/1F3D3.svg", "<svg/>");
    folder.addFile("emoji/1F408.svg", "<svg/>");
    PictureFinder pictures({{"\U0001F3D3", "ping-pong", {"raquette", "tennis de table"}},
                            {"\U0001F408", "chat", {"animal", "chat"}},
                            {"\U0001F35E", "pain", {"pain"}}},
                           "fr-CA", folder.root() / "emoji");
    pictures.addClipArt(ClipArtIndex({{"furniture/table.svg", "Wooden Table", "Benji Park"},
                                      {"office/chat.svg", "Chat window", ""},
                                      {"people/pain.svg", "Back pain", ""}}),
                        folder.root() / "clipart",
                        {{"\U0001F3D3", "ping pong", {"ball", "table tennis"}},
                         {"\U0001F4AC", "speech balloon", {"chat"}},
                         {"\U0001F35E", "bread", {"loaf"}}});
    const std::pair<const char*, const char*> picks[] = {
        {"table", "clipart/furniture/table.svg"},
        {"tables", "clipart/furniture/table.svg"}, // its singular is English too
        {"chat", "emoji/1F408.svg"},               // the emoji first
        {"pain", ""}, // bread has no picture, and "pain" is no English word for it
    };
    for (const auto& [word, file] : picks) {
        const auto found = pictures.find({word, word});
        EXPECT_EQ(found ? found->file.lexically_relative(folder.root()).string() : "", file) << word;
    }
}

} // namespace
} // namespace lumble
