/*
 * Checks JournalFile, which appends CSV rows to a results file in a .results folder. open reports
 * whether the folder is absent, usable or unusable, with a problem text; append puts the header
 * once at the start and then the row, returning nullopt on success. The cases cover the file's
 * permissions under several umasks, journals left half-written, two threads writing at once, a
 * file another user owns, a link, a pipe or a folder in the file's place, a folder that is itself
 * a link, and folders that cannot be written.
 */
#include "results/journal_file.h"
#include "support/temp_library.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace lumble {
namespace {

namespace fs = std::filesystem;

// Rows here end in CR LF.
const std::string header = "h1,h2\r\n";

using testing::contentsOf;

class JournalFileTest : public ::testing::Test {
protected:
    testing::TempLibrary library;
    fs::path folder = library.root() / ".results";
    fs::path path = folder / "ann@pc1.csv";

    // Each row gets a newly opened JournalFile; when open does not report usable, its problem text
    // is returned in place of append's result.
    std::optional<std::string> appendOne(const std::string& row)
    {
        JournalFile file(folder, "ann@pc1.csv");
        std::string problem;
        if (file.open(problem) != JournalFile::Presence::usable)
            return problem;
        return file.append(header, row);
    }
};

TEST_F(JournalFileTest, WithoutTheFolderNothingIsMade)
{
    JournalFile file(folder, "ann@pc1.csv");
    std::string problem;
    EXPECT_EQ(file.open(problem), JournalFile::Presence::absent);
    // Absent means open made neither the folder nor anything else in the library root.
    EXPECT_TRUE(fs::is_empty(library.root()));
}

TEST_F(JournalFileTest, RowsFollowOneHeaderInAFileOnlyItsPlayerWrites)
{
    fs::create_directory(folder);
    // No mask, the common 022 and the strict 077: the file must come out 0640 under each, which
    // 077 alone would not allow at creation.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        // Removed each round so the file is created anew under the next mask.
        fs::remove(path);
        const mode_t before = ::umask(mask);
        EXPECT_EQ(appendOne("a,1\r\n"), std::nullopt);
        EXPECT_EQ(appendOne("b,2\r\n"), std::nullopt);
        ::umask(before);
        EXPECT_EQ(contentsOf(path), header + "a,1\r\n" + "b,2\r\n");
        struct stat facts {};
        ASSERT_EQ(::stat(path.c_str(), &facts), 0);
        EXPECT_EQ(facts.st_mode & 0777, 0640u) << "umask " << mask;
    }
    // perms::all is 0777; the next append must narrow it to 0740, the owner's rights plus group
    // read.
    fs::permissions(path, fs::perms::all);
    EXPECT_EQ(appendOne("c,3\r\n"), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all | fs::perms::group_read)
        << "a journal found open to everybody is closed to all but its player, and its group's reading";
}

struct HandLeftCase {
    const char* title;
    std::string before;
    std::string after;
};

// Journals as hands, editors, spreadsheets and cut writes leave them: only what
// follows the last line end may go, and only when it is no whole row.
TEST_F(JournalFileTest, TheNextRowKeepsEveryWholeRowBeforeIt)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string megabyte(1 << 20, 'x');
    // After the last line end, a tail with the header's two fields and no open quote stays and
    // gets its CR LF, as "b,2" and "h1,h2" do; "b", "h1" and "b,\"2" go. The quoted row torn just
    // after "\n" keeps all of it, since nothing follows that line end.
    const HandLeftCase cases[] = {
        {"whole", header + "a,1\r\n", header + "a,1\r\nc,3\r\n"},
        {"a lone quote in a middle row", header + "a,5\" ruler\r\nb,2\r\n",
         header + "a,5\" ruler\r\nb,2\r\nc,3\r\n"},
        {"a whole last row without its line end", header + "a,1\r\nb,2", header + "a,1\r\nb,2\r\nc,3\r\n"},
        {"a torn last row", header + "a,1\r\nb", header + "a,1\r\nc,3\r\n"},
        {"a torn quoted last row", header + "a,1\r\nb,\"2", header + "a,1\r\nc,3\r\n"},
        {"a quoted row torn just after a line break", header + "a,1\r\n\"b\n",
         header + "a,1\r\n\"b\n" + "c,3\r\n"},
        {"a byte-order mark", bom + header + "a,1\r\n", bom + header + "a,1\r\nc,3\r\n"},
        {"LF line ends, the last missing", "h1,h2\na,1\nb,2", "h1,h2\na,1\nb,2\r\nc,3\r\n"},
        {"a torn header", "h1", header + "c,3\r\n"},
        {"a header without its line end", "h1,h2", "h1,h2\r\nc,3\r\n"},
        {"torn after a megabyte of rows", header + megabyte + "\r\nb", header + megabyte + "\r\nc,3\r\n"},
        {"a megabyte without a line end", header + "a,1\r\n" + megabyte, header + "a,1\r\nc,3\r\n"},
    };
    fs::create_directory(folder);
    for (const auto& [title, before, after] : cases) {
        // Written in binary so the line ends reach the file exactly as given.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
        EXPECT_EQ(appendOne("c,3\r\n"), std::nullopt) << title;
        EXPECT_EQ(contentsOf(path), after) << title;
    }
}

TEST_F(JournalFileTest, TwoWritersOfOneFileLoseNoRow)
{
    fs::create_directory(folder);
    constexpr int rowsEach = 200;
    // Each thread opens its own JournalFile and appends its row 200 times.
    auto write = [this](const std::string& row) {
        JournalFile file(folder, "ann@pc1.csv");
        std::string problem;
        ASSERT_EQ(file.open(problem), JournalFile::Presence::usable) << problem;
        for (int i = 0; i < rowsEach; ++i)
            ASSERT_EQ(file.append(header, row), std::nullopt);
    };
    std::thread first(write, "first,1\r\n");
    std::thread second(write, "second,2\r\n");
    first.join();
    second.join();
    const std::string text = contentsOf(path);
    std::size_t firsts = 0, seconds = 0, headers = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at LF, so every CR LF row is read with its CR still on.
        firsts += line == "first,1\r";
        seconds += line == "second,2\r";
        headers += line == "h1,h2\r";
    }
    EXPECT_EQ(firsts, std::size_t{rowsEach});
    EXPECT_EQ(seconds, std::size_t{rowsEach});
    EXPECT_EQ(headers, 1u);
    // 9 and 10 are the lengths of "first,1\r\n" and "second,2\r\n"; the exact size shows no row
    // was written twice or torn, beyond the counts.
    EXPECT_EQ(text.size(), header.size() + rowsEach * (9 + 10));
}

TEST_F(JournalFileTest, AFileAnotherUserOwnsIsNotWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    // The root lets others only pass through, and the folder is open to all with the sticky bit;
    // the file is writable by everyone, so only its owner can make it unusable.
    fs::permissions(library.root(), fs::perms::owner_all | fs::perms::others_exec);
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    std::ofstream(path) << header;
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const testing::Unprivileged nobody;
    JournalFile file(folder, "ann@pc1.csv");
    std::string problem;
    EXPECT_EQ(file.open(problem), JournalFile::Presence::unusable);
    EXPECT_NE(problem.find("belongs to another user"), std::string::npos) << problem;
}

TEST_F(JournalFileTest, NothingInsideTheFolderIsFollowedOrWaitedFor)
{
    fs::create_directory(folder);
    const auto elsewhere = library.addFile("elsewhere.csv", "mine");
    // The journal's name is a symlink to a file outside; append must fail and leave that file
    // unchanged.
    fs::create_symlink(elsewhere, path);
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);
    EXPECT_EQ(contentsOf(elsewhere), "mine");

    fs::remove(path);
    // Opening a FIFO for writing would wait for a reader; the append must fail instead.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);

    fs::remove(path);
    fs::create_directory(path);
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);
}

TEST_F(JournalFileTest, TheFolderMayBeALinkToAShare)
{
    const auto share = library.addFolder("share/results");
    // The folder itself may be a symlink, unlike entries inside it, and rows land in its target.
    fs::create_directory_symlink(share, folder);
    EXPECT_EQ(appendOne("a,1\r\n"), std::nullopt);
    EXPECT_EQ(contentsOf(share / "ann@pc1.csv"), header + "a,1\r\n");
}

TEST_F(JournalFileTest, AFolderThatCannotBeWrittenIsUnusable)
{
    // .results as a plain file cannot hold the journal.
    library.addFile(".results", "a file, not a folder");
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);

    fs::remove(folder);
    fs::create_directory(folder);
    // Read and pass-through for the owner and others but write for no one; root would write
    // regardless of these bits, so the open runs while Unprivileged is in scope.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    {
        const testing::Unprivileged nobody;
        JournalFile file(folder, "ann@pc1.csv");
        std::string problem;
        EXPECT_EQ(file.open(problem), JournalFile::Presence::unusable);
        // The problem text names the folder.
        EXPECT_NE(problem.find(".results"), std::string::npos) << problem;
    }
    // Checked once the block has ended: the refused open left no file behind.
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace lumble
