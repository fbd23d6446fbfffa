/*
 * Tests OpenFolder, a handle on one folder through which names are opened one step at a time. The
 * library holds a link to an outside folder, a link to an outside file and a FIFO. Every step,
 * whether a folder or a file, must refuse a name that is not a single plain step or that leads out
 * of the library. Writing steps must never replace or follow what is already there.
 */
#include "disk/open_folder.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace lumble {
namespace {

namespace fs = std::filesystem;

using testing::contentsOf;

class OpenFolderTest : public ::testing::Test {
protected:
    testing::TempLibrary place;
    fs::path words = place.addFolder("words");
    fs::path outside = place.addFolder("outside");
    // Opened while the fixture is built, before SetUp adds any file, so later lookups through it
    // must see the folder's current content.
    std::optional<OpenFolder> library = OpenFolder::open(words);

    void SetUp() override
    {
        // Stops the test at once if the library could not be opened, since every test dereferences
        // it.
        ASSERT_TRUE(library);
        place.addFile("outside/secret.png", "private");
        place.addFile("words/Animals/farm/cat.png", "cat");
        fs::create_directory_symlink(outside, words / "Animals" / "linked");
        fs::create_symlink(outside / "secret.png", words / "Animals" / "farm" / "leak.png");
        // A named pipe with a picture's name: opening it for reading could block, so file() must
        // refuse it.
        ASSERT_EQ(::mkfifo((words / "Animals" / "farm" / "pipe.png").c_str(), 0600), 0);
    }
};

// Each folder name is opened in turn from the library, then file is opened in the last folder
// reached.
struct Refused {
    const char* title;
    std::vector<std::string> folders;
    const char* file;
};

// Every way a name from a journal could lead out of the library, or hang the reader.
TEST_F(OpenFolderTest, NothingOutsideTheLibraryIsReached)
{
    const std::string absolute = outside.string();
    const Refused cases[] = {
        {"an absolute folder", {absolute}, "secret.png"},
        {"..", {".."}, "secret.png"},
        {". as a folder", {"Animals", "."}, "cat.png"},
        {"a name with /", {"Animals/farm"}, "cat.png"},
        {"an empty name", {"Animals", ""}, "cat.png"},
        {"a control character", {"Animals", "farm\n"}, "cat.png"},
        {"a folder linking out", {"Animals", "linked"}, "secret.png"},
        {"a file linking out", {"Animals", "farm"}, "leak.png"},
        {"a FIFO", {"Animals", "farm"}, "pipe.png"},
        {"a folder as a file", {"Animals"}, "farm"},
        {".. as a file", {"Animals", "farm"}, ".."},
    };
    for (const auto& [title, folders, file] : cases) {
        // A fresh handle for each case, so one case's steps cannot affect the next.
        std::optional<OpenFolder> at = OpenFolder::open(words);
        for (const auto& name : folders) {
            // Once a step fails, at stays empty and the remaining names are skipped.
            if (at)
                at = at->folder(name);
        }
        // The case passes if any folder step failed or the final file handle is empty.
        EXPECT_FALSE(at && at->file(file)) << title;
    }
    // The same calls still open a plain file inside the library, so the refusals above are not a
    // blanket failure.
    const auto farm = library->folder("Animals")->folder("farm");
    ASSERT_TRUE(farm);
    const FileHandle cat = farm->file("cat.png");
    ASSERT_TRUE(cat);
    // Four zeroed bytes, so reading three leaves a terminated string.
    char text[4] = {};
    EXPECT_EQ(::read(cat.get(), text, 3), 3);
    EXPECT_STREQ(text, "cat");
}

TEST_F(OpenFolderTest, NothingThereIsReplacedOrFollowed)
{
    const auto farm = library->folder("Animals")->folder("farm");
    ASSERT_TRUE(farm);
    EXPECT_FALSE(farm->newFile("cat.png", 0644)) << "a new file never takes an old one's place";
    EXPECT_FALSE(farm->newFile("leak.png", 0644)) << "nor a link's";
    EXPECT_EQ(contentsOf(outside / "secret.png"), "private");

    // Renaming a name onto itself counts as replacing and is refused.
    EXPECT_FALSE(library->renameFree("Animals", "Animals")) << "a rename replaces nothing";
    place.addFolder("words/Colours");
    EXPECT_FALSE(library->renameFree("Colours", "Animals"));
    EXPECT_TRUE(fs::exists(words / "Colours"));

    EXPECT_TRUE(library->folder("Animals")->removeAll("linked"));
    EXPECT_TRUE(fs::exists(outside / "secret.png")) << "a link is removed, not followed";
    // Animals still holds leak.png, a link to the outside file; removal deletes the link and not
    // its target.
    EXPECT_TRUE(library->removeAll("Animals"));
    EXPECT_FALSE(fs::exists(words / "Animals"));
    EXPECT_TRUE(fs::exists(outside / "secret.png"));
}

TEST_F(OpenFolderTest, ACopyIsANewFileBesideNoOther)
{
    const auto farm = library->folder("Animals")->folder("farm");
    const auto copies = library->madeFolder("Copies", 0755);
    ASSERT_TRUE(farm && copies);
    EXPECT_TRUE(copies->copyFile(*farm, "cat.png"));
    EXPECT_EQ(contentsOf(words / "Copies" / "cat.png"), "cat");
    EXPECT_FALSE(copies->copyFile(*farm, "cat.png")) << "the copy is never replaced";
    // The source is a link leading out, so nothing is copied and no file is left behind.
    EXPECT_FALSE(copies->copyFile(*farm, "leak.png")) << "a link out is never copied";
    EXPECT_FALSE(fs::exists(words / "Copies" / "leak.png"));
    // Making a folder that already exists succeeds and gives a handle to it.
    EXPECT_TRUE(library->madeFolder("Copies", 0755)) << "a folder that is there is taken as it is";
}

} // namespace
} // namespace lumble
