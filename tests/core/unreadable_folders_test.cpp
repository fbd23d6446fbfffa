/*
 * Plays games over a temporary library on disk, with a lister that reports chosen folders as
 * unreadable. A list that cannot be read makes Start beep and names the folder. An unreadable
 * group is named while the readable rest still plays. A list whose only picture is hidden beeps
 * and says it has nothing to play. SetUp builds the files and opens the game, and start picks a
 * list row by its name and presses Start.
 */
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "game/game.h"
#include "support/fakes.h"
#include "support/in_memory_pictures.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lumble {
namespace {

// The real folders, except those named in `unreadable`, which list as a folder
// without permission to read would, whoever runs the test.
class LockingLister : public FolderLister {
public:
    std::set<std::filesystem::path> unreadable;

    FolderListing list(const std::filesystem::path& folder) const override
    {
        // The match is on the whole path, so only the exact folders set in SetUp are locked. Their
        // contents are never listed.
        if (unreadable.contains(folder))
            return {{}, ListingProblem::unreadable};
        return disk_.list(folder);
    }

private:
    DiskFolderLister disk_;
};

class UnreadableFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.addFile("words/Locked/g/cow.png");
        library.addFile("words/Mixed/open/hen.png");
        library.addFile("words/Mixed/shut/pig.png");
        library.addFile("words/Empty/g/.hidden.png");
        // Locks the whole Locked list but only one of Mixed's two groups, so Mixed still has
        // hen.png to play.
        lister.unreadable = {library.words() / "Locked", library.words() / "Mixed/shut"};
        pictures.sizes = {{"hen.png", {40, 30}}};
        game.Open();
    }

    void start(const std::string& list)
    {
        // A name missing from the rows makes find return end, so the row becomes rows.size().
        window.selectedRow =
            static_cast<int>(std::find(window.rows.begin(), window.rows.end(), list) - window.rows.begin());
        game.btnStart_Action();
    }

    testing::TempLibrary library;
    testing::FakeWindow window;
    testing::FakeDesktop system{library.root()};
    LockingLister lister;
    FileTextReader reader;
    testing::InMemoryPictureSource pictures;
    testing::ScriptedRandom random;
    Game game{window, system.services(lister, reader, pictures, random)};
};

TEST_F(UnreadableFoldersTest, AnUnreadableListIsNamedAndStartBeeps)
{
    start("Locked");
    EXPECT_EQ(window.currentPage, Page::start);
    EXPECT_EQ(system.sound.beeps, 1);
    EXPECT_EQ(window.text(Control::stinfo), "Cannot read the folder words/Locked");
}

TEST_F(UnreadableFoldersTest, AnUnreadableGroupIsNamedAndTheRestPlays)
{
    start("Mixed");
    EXPECT_EQ(window.currentPage, Page::word);
    // hen.png is the only playable item in Mixed, so once it is drawn the word list is left empty.
    EXPECT_EQ(game.state().WordFile->name, "hen.png");
    EXPECT_TRUE(game.state().WordList.empty());
    EXPECT_EQ(window.text(Control::stinfo), "Cannot read the folder words/Mixed/shut");
}

TEST_F(UnreadableFoldersTest, AListWithNothingToPlaySaysSo)
{
    start("Empty");
    EXPECT_EQ(system.sound.beeps, 1);
    EXPECT_EQ(window.text(Control::stinfo), "The word list Empty has no pictures to play.");
}

} // namespace
} // namespace lumble
