/*
 * Exercises the library edits on a real temporary folder tree: changing, removing and re-picturing
 * a word, replacing and removing its recordings, and renaming lists and groups. Each edit takes
 * the library folder and a place made of list, group and item. It returns an empty string on
 * success and a problem text when it refuses. A word's recordings sit in the group's .voice folder
 * and match the picture by the name before the extension, ignoring case. Each test then reads back
 * names and contents to check what moved, what stayed, and that a refused edit left everything
 * untouched.
 */
#include "editor/library_edits.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

namespace fs = std::filesystem;

using testing::contentsOf;
using testing::namesIn;

class LibraryEditsTest : public ::testing::Test {
protected:
    // Declared before the two paths because members are initialised in declaration order, and both
    // paths are made by calling addFolder on it.
    testing::TempLibrary place;
    // The library handed to every edit; outside sits beside it so a test can check that nothing
    // reached it.
    fs::path words = place.addFolder("words");
    fs::path outside = place.addFolder("outside");

    void SetUp() override
    {
        // One group holds a word with two recordings of different formats and name cases, a word
        // with one recording, a word with none, and a recording with no picture.
        place.addFile("words/Animals/farm/cat.png", "cat");
        place.addFile("words/Animals/farm/.voice/cat.ogg", "meow");
        place.addFile("words/Animals/farm/.voice/CAT.m4a", "meow again");
        place.addFile("words/Animals/farm/ship.svg", "ship");
        place.addFile("words/Animals/farm/.voice/ship.ogg", "ship said");
        place.addFile("words/Animals/farm/dog.png", "dog");
        // A recording without a picture, so a word renamed to hen would collide with it even
        // though hen.png is free.
        place.addFile("words/Animals/farm/.voice/hen.ogg", "a hen's recording, its picture still to come");
        place.addFile("words/Colours/g/red.png", "red");
    }
};

TEST_F(LibraryEditsTest, AChangedWordTakesItsRecordingsAlong)
{
    // Entry holds the phrase and the word to spell. The new name is phrase, dot, word, then the
    // old extension, so cat.png becomes The cat sleeps.cat.png.
    ASSERT_EQ(changeEntry(words, {"Animals", "farm", "cat.png"}, Entry{"The cat sleeps", "cat"}), "");
    const fs::path farm = words / "Animals" / "farm";
    EXPECT_EQ(namesIn(farm),
              (std::vector<std::string>{".voice", "The cat sleeps.cat.png", "dog.png", "ship.svg"}));
    EXPECT_EQ(contentsOf(farm / "The cat sleeps.cat.png"), "cat");
    // Both recordings follow under the new stem, the upper-case one too, while other words'
    // recordings keep their names.
    EXPECT_EQ(namesIn(farm / ".voice"),
              (std::vector<std::string>{"The cat sleeps.cat.m4a", "The cat sleeps.cat.ogg", "hen.ogg",
                                        "ship.ogg"}));
}

TEST_F(LibraryEditsTest, ARemovedWordTakesItsRecordingsAlongAndNothingElse)
{
    // Removing the picture also removes both cat recordings, whatever their case or format, and
    // nothing else.
    ASSERT_EQ(removeItem(words, {"Animals", "farm", "cat.png"}), "");
    const fs::path farm = words / "Animals" / "farm";
    EXPECT_EQ(namesIn(farm), (std::vector<std::string>{".voice", "dog.png", "ship.svg"}));
    EXPECT_EQ(namesIn(farm / ".voice"), (std::vector<std::string>{"hen.ogg", "ship.ogg"}));
}

TEST_F(LibraryEditsTest, NothingIsReplacedNorReachedOutsideTheLibrary)
{
    // A list that is a link to the outside folder, which holds its own cat.png, so an edit through
    // it would land outside.
    fs::create_directory_symlink(outside, words / "Linked");
    place.addFile("outside/cat.png", "private");
    // Snapshots taken before any attempt; after the loop both folders must match them exactly.
    const auto before = namesIn(words / "Animals" / "farm");
    const auto recordingsBefore = namesIn(words / "Animals" / "farm" / ".voice");
    // An empty renamed chooses changeEntry, with word as both phrase and word to spell; otherwise
    // renameFolder gets renamed as the new name.
    const struct {
        const char* title;
        LibraryPlace place;
        std::string renamed; // a list's or group's new name; empty to change the item
        std::string word;    // the item's new word
    } cases[] = {
        {"a list onto another", {"Animals", "", ""}, "Colours", ""},
        {"a group onto a hidden name", {"Animals", "farm", ""}, ".farm", ""},
        {"a list out of the library", {"Animals", "", ""}, "../outside/Animals", ""},
        {"a list named by ..", {"..", "", ""}, "Escaped", ""},
        {"a word onto another's picture", {"Animals", "farm", "cat.png"}, "", "dog"},
        {"a word onto another's recording", {"Animals", "farm", "cat.png"}, "", "hen"},
        {"a word through a link out", {"Linked", "", "cat.png"}, "", "ship"},
    };
    for (const auto& [title, where, renamed, word] : cases) {
        // With word dog, the item would be named dog.png, which already exists. With hen, hen.png
        // is free, but its recording would become .voice/hen.ogg, which is taken. Both must be
        // refused.
        const auto problem = renamed.empty() ? changeEntry(words, where, Entry{word, word})
                                             : renameFolder(words, where, renamed);
        // Each case must give some problem text; the title tells which case failed.
        EXPECT_NE(problem, "") << title;
    }
    // No list escaped, was renamed or was added.
    EXPECT_EQ(namesIn(words), (std::vector<std::string>{"Animals", "Colours", "Linked"}));
    EXPECT_EQ(namesIn(words / "Animals" / "farm"), before);
    EXPECT_EQ(namesIn(words / "Animals" / "farm" / ".voice"), recordingsBefore)
        << "a refused change renames nothing";
    EXPECT_EQ(namesIn(outside), std::vector<std::string>{"cat.png"});
    // Nothing appeared at the temporary root, which is where .. or ../outside would lead.
    EXPECT_EQ(namesIn(place.root()), (std::vector<std::string>{"outside", "words"}));
}

TEST_F(LibraryEditsTest, ANewPictureTakesTheWordsPlaceItsRecordingsStay)
{
    // An upper-case extension on the source, to show that the item's extension is lower-cased: Our
    // Cat.JPG becomes cat.jpg.
    place.addFile("outside/Our Cat.JPG", "our cat");
    place.addFile("outside/new ship.svg", "new ship");
    const fs::path farm = words / "Animals" / "farm";
    // Another format: the item takes the new extension, the old picture goes.
    ASSERT_EQ(changePicture(words, {"Animals", "farm", "cat.png"}, outside / "Our Cat.JPG"), "");
    // The same format: the picture is replaced under its name.
    ASSERT_EQ(changePicture(words, {"Animals", "farm", "ship.svg"}, outside / "new ship.svg"), "");
    EXPECT_EQ(namesIn(farm), (std::vector<std::string>{".voice", "cat.jpg", "dog.png", "ship.svg"}))
        << "nothing left behind, hidden or not";
    EXPECT_EQ(contentsOf(farm / "cat.jpg"), "our cat");
    EXPECT_EQ(contentsOf(farm / "ship.svg"), "new ship");
    // Recordings are matched by the name without its extension, so a new picture format leaves
    // each of them under its old name.
    EXPECT_EQ(namesIn(farm / ".voice"),
              (std::vector<std::string>{"CAT.m4a", "cat.ogg", "hen.ogg", "ship.ogg"}));
    EXPECT_EQ(namesIn(outside), (std::vector<std::string>{"Our Cat.JPG", "new ship.svg"}))
        << "copied, not moved";
}

TEST_F(LibraryEditsTest, ANewPictureNeverTakesAnotherFilesName)
{
    // A cat.jpg already sits beside cat.png, so switching cat.png to the jpg format would
    // overwrite it.
    place.addFile("words/Animals/farm/cat.jpg", "another cat");
    place.addFile("outside/cat.jpg", "new cat");
    const fs::path farm = words / "Animals" / "farm";
    const auto before = namesIn(farm);
    EXPECT_NE(changePicture(words, {"Animals", "farm", "cat.png"}, outside / "cat.jpg"), "");
    EXPECT_NE(changePicture(words, {"Linked", "", "cat.png"}, outside / "cat.jpg"), "") << "no such place";
    // Both refusals leave the folder and both pictures exactly as they were.
    EXPECT_EQ(namesIn(farm), before);
    EXPECT_EQ(contentsOf(farm / "cat.png"), "cat");
    EXPECT_EQ(contentsOf(farm / "cat.jpg"), "another cat");
}

TEST_F(LibraryEditsTest, AWordsRecordingsRemovedAndNothingElse)
{
    // Only the recordings go; the picture stays, and other words' recordings are untouched.
    ASSERT_EQ(removeRecordings(words, {"Animals", "farm", "cat.png"}), "");
    const fs::path farm = words / "Animals" / "farm";
    EXPECT_EQ(namesIn(farm), (std::vector<std::string>{".voice", "cat.png", "dog.png", "ship.svg"}));
    EXPECT_EQ(namesIn(farm / ".voice"), (std::vector<std::string>{"hen.ogg", "ship.ogg"}));
    EXPECT_EQ(removeRecordings(words, {"Animals", "farm", "dog.png"}), "")
        << "a word without one is left as it is";
}

TEST_F(LibraryEditsTest, ANewRecordingTakesThePlaceOfTheOldOnes)
{
    // Four bytes are enough: the test checks only that they are written as given, under a .wav
    // name.
    const std::vector<std::uint8_t> wav{'R', 'I', 'F', 'F'};
    // Replaces both old cat recordings, of two formats, with one cat.wav.
    ASSERT_EQ(setRecording(words, {"Animals", "farm", "cat.png"}, wav), "");
    // The Colours group has no .voice folder yet; the check below shows that one is made.
    ASSERT_EQ(setRecording(words, {"Colours", "g", "red.png"}, wav), "") << "a group without recordings yet";
    const fs::path farm = words / "Animals" / "farm";
    EXPECT_EQ(namesIn(farm / ".voice"), (std::vector<std::string>{"cat.wav", "hen.ogg", "ship.ogg"}));
    EXPECT_EQ(contentsOf(farm / ".voice" / "cat.wav"), "RIFF");
    EXPECT_EQ(namesIn(words / "Colours" / "g" / ".voice"), std::vector<std::string>{"red.wav"});
    // cow.png has no picture, so the recording is refused and the folder is left as it was.
    EXPECT_NE(setRecording(words, {"Animals", "farm", "cow.png"}, wav), "") << "no such word";
    EXPECT_EQ(namesIn(farm / ".voice"), (std::vector<std::string>{"cat.wav", "hen.ogg", "ship.ogg"}));
}

TEST_F(LibraryEditsTest, AListAndAGroupRenamed)
{
    ASSERT_EQ(renameFolder(words, {"Animals", "", ""}, "Farm animals"), "");
    // This second rename addresses the list by its new name, so it works only if the first rename
    // took effect.
    ASSERT_EQ(renameFolder(words, {"Farm animals", "farm", ""}, "On the farm"), "");
    EXPECT_EQ(contentsOf(words / "Farm animals" / "On the farm" / "cat.png"), "cat");
}

} // namespace
} // namespace lumble
