/*
 * Checks FolderItemList, which turns a listing into the names of its visible entries. It also
 * checks childNamed, which finds an entry of a folder by exact name. Both run through a
 * RecordingLister over a TempLibrary, so the lister's own hidden flag can be set by name.
 */
#include "library/folder_item_list.h"
#include "support/recording_lister.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

class FolderItemListTest : public ::testing::Test {
protected:
    testing::TempLibrary library;
    testing::RecordingLister lister;
};

TEST_F(FolderItemListTest, WordListsAreTheVisibleEntriesOfWords)
{
    library.addFolder("words/Colours");
    library.addFolder("words/Animals");
    library.addFolder("words/Farm Animals");
    library.addFolder("words/.hidden list");
    library.addFile("words/.DS_Store");
    library.addFile("words/notes.txt");
    // The dot names drop out. The rest come in name order, and files count along with folders.
    EXPECT_EQ(FolderItemList(lister.list(library.words())),
              (std::vector<std::string>{"Animals", "Colours", "Farm Animals", "notes.txt"}));
}

TEST_F(FolderItemListTest, EntryReportedHiddenIsLeftOutWhateverItsName)
{
    library.addFolder("words/Animals");
    library.addFolder("words/Colours");
    // The lister's hidden flag is obeyed even for a name without a leading dot.
    lister.hidden = {"Colours"};
    EXPECT_EQ(FolderItemList(lister.list(library.words())), (std::vector<std::string>{"Animals"}));
}

TEST_F(FolderItemListTest, MissingEmptyOrFileGivesNoNames)
{
    EXPECT_TRUE(FolderItemList(lister.list(library.words())).empty());
    library.addFolder("empty");
    EXPECT_TRUE(FolderItemList(lister.list(library.root() / "empty")).empty());
    // words is now a file, the third case: no names, the same as missing or empty.
    library.addFile("words", "not a folder");
    EXPECT_TRUE(FolderItemList(lister.list(library.words())).empty());
}

TEST_F(FolderItemListTest, ChildNamedFindsTheListAgain)
{
    library.addFolder("words/Farm Animals");
    const auto found = childNamed(lister, library.words(), "Farm Animals");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, library.words() / "Farm Animals");
    // The name must match exactly, case included, and an empty name finds nothing.
    EXPECT_FALSE(childNamed(lister, library.words(), "farm animals"));
    EXPECT_FALSE(childNamed(lister, library.words(), ""));
}

} // namespace
} // namespace lumble
