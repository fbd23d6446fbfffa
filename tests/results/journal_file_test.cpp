#include "results/journal_file.h"
#include "support/temp_library.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace lumble {
namespace {

namespace fs = std::filesystem;

const std::string header = "h1,h2\r\n";

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class JournalFileTest : public ::testing::Test {
protected:
    testing::TempLibrary library;
    fs::path folder = library.root() / ".results";
    fs::path path = folder / "ann@pc1.csv";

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
    EXPECT_TRUE(fs::is_empty(library.root()));
}

TEST_F(JournalFileTest, RowsFollowOneHeaderInAFileOnlyPlayerAndGroupRead)
{
    fs::create_directory(folder);
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        fs::remove(path);
        const mode_t before = ::umask(mask);
        EXPECT_EQ(appendOne("a,1\r\n"), std::nullopt);
        EXPECT_EQ(appendOne("b,2\r\n"), std::nullopt);
        ::umask(before);
        EXPECT_EQ(contentsOf(path), header + "a,1\r\n" + "b,2\r\n");
        struct stat facts {};
        ASSERT_EQ(::stat(path.c_str(), &facts), 0);
        EXPECT_EQ(facts.st_mode & 0777, 0660u) << "umask " << mask;
    }
    fs::permissions(path, fs::perms::all);
    EXPECT_EQ(appendOne("c,3\r\n"), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all | fs::perms::group_all)
        << "a journal found readable by everybody is kept to its player and group";
}

struct TornCase {
    const char* title;
    std::string before;
    std::string after;
};

TEST_F(JournalFileTest, ATornLastLineIsCutOffBeforeTheNextRow)
{
    const TornCase cases[] = {
        {"torn row", header + "a,1\r\nb,", header + "a,1\r\nc,3\r\n"},
        {"torn quoted row", header + "a,1\r\n\"b\n", header + "a,1\r\nc,3\r\n"},
        {"torn header", "h1,", header + "c,3\r\n"},
        {"whole", header + "a,1\r\n", header + "a,1\r\nc,3\r\n"},
        {"torn after a megabyte of rows", header + std::string(1 << 20, 'x') + "\r\nb,",
         header + std::string(1 << 20, 'x') + "\r\nc,3\r\n"},
    };
    fs::create_directory(folder);
    for (const auto& [title, before, after] : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
        EXPECT_EQ(appendOne("c,3\r\n"), std::nullopt) << title;
        EXPECT_EQ(contentsOf(path), after) << title;
    }
}

TEST_F(JournalFileTest, NothingInsideTheFolderIsFollowedOrWaitedFor)
{
    fs::create_directory(folder);
    const auto elsewhere = library.addFile("elsewhere.csv", "mine");
    fs::create_symlink(elsewhere, path);
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);
    EXPECT_EQ(contentsOf(elsewhere), "mine");

    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);

    fs::remove(path);
    fs::create_directory(path);
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);
}

TEST_F(JournalFileTest, TheFolderMayBeALinkToAShare)
{
    const auto share = library.addFolder("share/results");
    fs::create_directory_symlink(share, folder);
    EXPECT_EQ(appendOne("a,1\r\n"), std::nullopt);
    EXPECT_EQ(contentsOf(share / "ann@pc1.csv"), header + "a,1\r\n");
}

TEST_F(JournalFileTest, AFolderThatCannotBeWrittenIsUnusable)
{
    library.addFile(".results", "a file, not a folder");
    EXPECT_NE(appendOne("a,1\r\n"), std::nullopt);

    fs::remove(folder);
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    {
        const testing::Unprivileged nobody;
        JournalFile file(folder, "ann@pc1.csv");
        std::string problem;
        EXPECT_EQ(file.open(problem), JournalFile::Presence::unusable);
        EXPECT_NE(problem.find(".results"), std::string::npos) << problem;
    }
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace lumble
