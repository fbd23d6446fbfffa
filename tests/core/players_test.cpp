/*
 * Tests gatherPlayers, which reads players from a library's .players folder through a lister whose
 * hidden set can hide chosen files. It also tests the helpers it relies on. isPictureFileName
 * decides which extensions count, and wordListsFor keeps a practice list named after a player for
 * that player alone.
 */
#include "library/players.h"
#include "support/recording_lister.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

std::vector<std::string> namesOf(const std::vector<Player>& players)
{
    std::vector<std::string> names;
    for (const auto& player : players)
        names.push_back(player.name);
    return names;
}

class PlayersTest : public ::testing::Test {
protected:
    testing::TempLibrary library;
    testing::RecordingLister lister;
};

TEST_F(PlayersTest, PlayersAreTheVisiblePicturesWithPlainNamesInWordListOrder)
{
    // Kim.txt and Carl are not pictures, .Dana.png is hidden by its dot, Eve.png is hidden by the
    // lister, and the tab name is not plain; the rest become players.
    for (const char* name :
         {"Zoë.svg", "Ben 10.png", "Ben 2.png", "Anna.jpg", "anna.png", "Bob.PNG", "Émile.heic", "Kim.txt",
          "Carl", ".Dana.png", "Eve.png", "tab\tname.png", "Tom.backup.gif", "Ben-Luca.png", "Ben.png"})
        library.addFile(std::string("words/.players/") + name, "picture");
    // A hidden folder inside .players is neither a player nor an obstacle.
    library.addFolder("words/.players/.thumbnails");
    lister.hidden = {"Eve.png"};
    const auto players = gatherPlayers(lister, library.words());
    // Of Anna and anna, the first listed counts; a name keeps its inner dots. Ordered
    // by name, Ben comes before Ben-Luca, though Ben-Luca.png comes before Ben.png.
    EXPECT_EQ(namesOf(players), (std::vector<std::string>{"Anna", "Ben", "Ben 2", "Ben 10", "Ben-Luca", "Bob",
                                                          "Émile", "Tom.backup", "Zoë"}));
    EXPECT_EQ(players.front().picture.path, library.words() / ".players/Anna.jpg");
}

TEST_F(PlayersTest, NoPlayersWithoutAPlayersFolderOrWithoutPicturesInIt)
{
    // Each step adds something that is still not enough: no folder, an empty folder, a folder
    // without pictures, then a .players that is a file.
    EXPECT_TRUE(gatherPlayers(lister, library.words()).empty());
    library.addFolder("words/.players");
    EXPECT_TRUE(gatherPlayers(lister, library.words()).empty());
    library.addFile("words/.players/read me.txt", "names go here");
    EXPECT_TRUE(gatherPlayers(lister, library.words()).empty());
    library.addFile("other/.players", "a file, not a folder");
    EXPECT_TRUE(gatherPlayers(lister, library.root() / "other").empty());
}

TEST(PictureFileNameTest, ExtensionsOfTheFormatsTheGameShows)
{
    // Extension case is ignored and only the last extension counts, so a.b.tiff is a picture and
    // a.png.txt is not.
    for (const char* name : {"a.png", "a.JPG", "a.jpeg", "a.svg", "a.HEIC", "a.avif", "a.webp", "a.b.tiff"})
        EXPECT_TRUE(isPictureFileName(name)) << name;
    for (const char* name : {"a", "a.txt", "a.png.txt", "png", "a.", "a.mp3"})
        EXPECT_FALSE(isPictureFileName(name)) << name;
}

TEST(WordListsForTest, APlayersPracticeListShowsOnlyToThem)
{
    // Practice words names no player, so everyone sees it, while each player's practice list shows
    // only to that player.
    const std::vector<std::string> lists{"Animals", "Practice Anna", "Practice Zoë", "Practice words"};
    const std::vector<Player> players{{"Anna", {}}, {"Zoë", {}}};
    struct Case {
        std::vector<Player> players;
        std::optional<std::string> player;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{}, std::nullopt, lists},
        {players, std::nullopt, {"Animals", "Practice words"}},
        {players, "Anna", {"Animals", "Practice Anna", "Practice words"}},
        // As the game compares names: case ignored.
        {players, "ZOË", {"Animals", "Practice Zoë", "Practice words"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player.value_or("nobody"));
        EXPECT_EQ(wordListsFor(lists, c.players, c.player), c.shown);
    }
}

} // namespace
} // namespace lumble
