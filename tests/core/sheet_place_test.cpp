#include "check/sheet_place.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

namespace fs = std::filesystem;

// Where the sheet may go: anywhere but inside the library, however it is named.
TEST(SheetPlace, InsideTheLibraryHoweverNamed)
{
    testing::TempLibrary library;
    const fs::path words = library.addFolder("words");
    const fs::path picture = library.addFile("words/A/g/cat.png", "picture");
    library.addFolder("elsewhere");
    fs::create_symlink(words / "A", library.root() / "elsewhere/into the library");
    fs::create_symlink(picture, library.root() / "elsewhere/sheet.html");
    fs::create_symlink(library.root() / "elsewhere", words / "A/link out");

    const struct {
        fs::path sheet;
        bool inside;
    } cases[] = {
        {words / "sheet.html", true},
        {words / "A/g/cat.png", true},
        {words / "A/g/new folder/sheet.html", true},
        {library.root() / "elsewhere/../words/A/sheet.html", true},
        {library.root() / "elsewhere/into the library/sheet.html", true},
        {library.root() / "elsewhere/sheet.html", true}, // a link to a picture
        {words, true},
        {library.root() / "sheet.html", false},
        {library.root() / "words sheet.html", false},
        {library.root() / "wordsmith/sheet.html", false},
        {library.root() / "elsewhere/other.html", false},
    };
    for (const auto& place : cases)
        EXPECT_EQ(liesWithin(place.sheet, words), place.inside) << place.sheet;
    // Through a link that leads out of the library, a file is still named inside it.
    EXPECT_TRUE(liesWithin(words / "A/link out/other.html", words));
}

} // namespace
} // namespace lumble
