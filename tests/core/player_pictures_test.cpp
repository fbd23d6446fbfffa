/*
 * Tests the editor's player pictures, kept as name-plus-extension files in the library's .players
 * folder. addPlayer copies a photo in, and renamePlayer and removePlayer change that file. Each
 * edit is checked by reading the players back with playersOf, as the game would list them.
 * playerNameProblem returns an empty string for an acceptable name and problem text otherwise.
 */
#include "editor/player_pictures.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lumble {
namespace {

namespace fs = std::filesystem;

using testing::contentsOf;
using testing::namesIn;

std::vector<std::string> namesOf(const std::vector<Player>& players)
{
    std::vector<std::string> names;
    for (const auto& player : players)
        names.push_back(player.name);
    return names;
}

class PlayerPicturesTest : public ::testing::Test {
protected:
    testing::TempLibrary place;
    fs::path words = place.addFolder("words");
    fs::path photo = place.addFile("photos/Owl.PNG", "an owl");
    fs::path outside = place.addFolder("outside");

    // Rereads the players from disk on each call and returns a reference into players_, valid only
    // until the next call.
    const Player& player(const std::string& name)
    {
        players_ = playersOf(words);
        const auto found = std::find_if(players_.begin(), players_.end(),
                                        [&name](const Player& each) { return each.name == name; });
        EXPECT_NE(found, players_.end()) << name;
        return *found;
    }

private:
    std::vector<Player> players_;
};

TEST(PlayerNameProblem, OnlyANameTheGameReadsBackAsItIs)
{
    // An existing player, so the last case shows that a name differing only in case is refused.
    const std::vector<Player> players{{"Zoë", {}}};
    const struct {
        const char* name;
        bool fine;
    } cases[] = {
        {"Anna", true},      {"Anna-Lena", true}, {"Dr. Who", true}, {"Émile", true},
        {"", false},         {".Anna", false},    {"..", false},     {"a/b", false},
        {"Anna\x1b", false}, {" Anna", false},    {"Anna ", false},  {"ZOË", false},
    };
    // Leading or trailing spaces are refused along with hidden, empty, path-like and
    // control-character names.
    for (const auto& [name, fine] : cases)
        EXPECT_EQ(playerNameProblem(name, players).empty(), fine) << '"' << name << '"';
}

TEST_F(PlayerPicturesTest, AChildAddedRenamedAndRemovedAsTheGameSeesThem)
{
    ASSERT_EQ(addPlayer(words, "Zoë", photo), "");
    EXPECT_EQ(namesOf(playersOf(words)), std::vector<std::string>{"Zoë"});
    EXPECT_EQ(contentsOf(words / ".players" / "Zoë.png"), "an owl") << "its extension in lower case";
    EXPECT_EQ(namesIn(words / ".players"), std::vector<std::string>{"Zoë.png"})
        << "nothing half-made is left";

    // Differs from the existing player only in case, so it counts as the same child.
    EXPECT_NE(addPlayer(words, "zoë", photo), "") << "the same child twice";
    EXPECT_NE(addPlayer(words, "Ben", place.addFile("photos/notes.txt", "x")), "") << "no picture";
    EXPECT_EQ(namesOf(playersOf(words)), std::vector<std::string>{"Zoë"});

    // A rename that changes only the case is accepted, though adding that name as a new player
    // would be refused.
    ASSERT_EQ(renamePlayer(words, player("Zoë"), "ZOË"), "") << "only its case";
    ASSERT_EQ(renamePlayer(words, player("ZOË"), "Anna"), "");
    EXPECT_EQ(namesIn(words / ".players"), std::vector<std::string>{"Anna.png"});

    place.addFile("words/.results/Anna@pc1.csv", "rows");
    ASSERT_EQ(removePlayer(words, player("Anna")), "");
    EXPECT_TRUE(playersOf(words).empty());
    EXPECT_EQ(contentsOf(words / ".results" / "Anna@pc1.csv"), "rows") << "the child's results stay";
}

TEST_F(PlayerPicturesTest, ARenameNeverReplacesAnotherChild)
{
    ASSERT_EQ(addPlayer(words, "Anna", photo), "");
    ASSERT_EQ(addPlayer(words, "Ben", photo), "");
    // The new name differs from the other player only in case, so the rename is refused and both
    // players remain.
    EXPECT_NE(renamePlayer(words, player("Ben"), "anna"), "");
    EXPECT_EQ(namesOf(playersOf(words)), (std::vector<std::string>{"Anna", "Ben"}));
}

TEST_F(PlayerPicturesTest, NothingIsWrittenThroughALinkOutOfTheLibrary)
{
    // .players is itself a link to the outside folder, so adding must fail and write nothing
    // there.
    fs::create_directory_symlink(outside, words / ".players");
    EXPECT_NE(addPlayer(words, "Anna", photo), "");
    EXPECT_TRUE(fs::is_empty(outside));
}

} // namespace
} // namespace lumble
