// The journal where the file system cannot lock (a share mounted without
// locks): this program's flock, which the writer calls in place of the C
// library's, always fails as such a share's does.
#include "results/journal_file.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

// The C library's name: it cannot help sharing it with struct flock.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
extern "C" int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}
#pragma GCC diagnostic pop

namespace lumble {
namespace {

namespace fs = std::filesystem;

const std::string header = "h1,h2\r\n";

struct UnlockedCase {
    const char* title;
    std::string before;
    std::string after;
};

// Without the lock the tail may be another program's row on its way: nothing is
// cut, and the new row still starts on a line of its own, whole.
TEST(UnlockedJournal, NothingIsCutAndTheRowGoesInWhole)
{
    const UnlockedCase cases[] = {
        {"whole", header + "a,1\r\n", header + "a,1\r\nc,3\r\n"},
        {"a torn last row", header + "a,1\r\nb", header + "a,1\r\nb\r\nc,3\r\n"},
        {"a whole last row without its line end", header + "a,1\r\nb,2", header + "a,1\r\nb,2\r\nc,3\r\n"},
        {"empty", "", header + "c,3\r\n"},
    };
    testing::TempLibrary library;
    const auto folder = library.addFolder(".results");
    for (const auto& [title, before, after] : cases) {
        std::ofstream(folder / "ann@pc1.csv", std::ios::binary | std::ios::trunc) << before;
        JournalFile file(folder, "ann@pc1.csv");
        std::string problem;
        ASSERT_EQ(file.open(problem), JournalFile::Presence::usable) << problem;
        EXPECT_EQ(file.append(header, "c,3\r\n"), std::nullopt) << title;
        std::ifstream in(folder / "ann@pc1.csv", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), after) << title;
    }
}

} // namespace
} // namespace lumble
