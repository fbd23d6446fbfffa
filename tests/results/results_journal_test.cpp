/*
 * Checks ResultsJournal end to end in a temporary library. It is built on the words folder,
 * started with a problem handler, fed finished words through wordFinished, and closed, optionally
 * with a time limit. Each row lands in words/.results, in a file named from the safe forms of the
 * player and the machine; a word with no player of its own goes to the login's file. A folder that
 * cannot be used is reported once to the handler, and a writer blocked by a held lock does not
 * stop close from returning.
 */
#include "results/format/journal_name.h"
#include "results/player_and_machine.h"
#include "results/results_journal.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace lumble {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using testing::contentsOf;

// Rows end in '\n', so a header and N rows count as N+1 lines.
int lineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A finished word whose item is the spelling plus ".png", with letters and points equal to the
// spelling's length; its times and player are left at their defaults.
FinishedWord word(const std::string& spelled)
{
    FinishedWord finished;
    finished.list = "Animals";
    finished.group = "farm";
    finished.item = spelled + ".png";
    finished.word = spelled;
    finished.letters = static_cast<int>(spelled.size());
    finished.points = finished.letters;
    return finished;
}

class ResultsJournalTest : public ::testing::Test {
protected:
    testing::TempLibrary library;
    // The login's journal: the login and host names go through safeNamePart before
    // journalFileName, as the file names expected below do too.
    fs::path journalPath =
        library.words() / ".results" / journalFileName(safeNamePart(loginName()), safeNamePart(hostName()));
    std::vector<std::string> problems;
    std::vector<std::string> shownProblems;

    // The logged text carries the full path and the shown text the path relative to the library,
    // so the two are kept apart to be checked separately.
    ResultsJournal::ProblemHandler recordProblems()
    {
        return [this](const std::string& logged, const std::string& shown) {
            problems.push_back(logged);
            shownProblems.push_back(shown);
        };
    }
};

TEST_F(ResultsJournalTest, EachFinishedWordIsARowOnDisk)
{
    library.addFolder("words/.results");
    ResultsJournal journal(library.words());
    journal.start(recordProblems());
    journal.wordFinished(word("cow"));
    journal.wordFinished(word("hen"));
    journal.close();
    const auto text = contentsOf(journalPath);
    // One header line and two rows.
    EXPECT_EQ(lineCount(text), 3);
    EXPECT_NE(text.find(",cow.png,cow,3,"), std::string::npos) << text;
    EXPECT_NE(text.find(",hen.png,hen,3,"), std::string::npos) << text;
    EXPECT_TRUE(problems.empty());
}

TEST_F(ResultsJournalTest, AChildChosenByNameHasAJournalOfTheirOwn)
{
    library.addFolder("words/.results");
    ResultsJournal journal(library.words());
    journal.start(recordProblems());
    auto zoe = word("cow");
    zoe.player = "Zoë";
    // A name is anyone's who can write the library: only its safe form names the file.
    auto stranger = word("hen");
    // The leading '=' and the slash and space make both the file name and the cell differ from the
    // raw name.
    stranger.player = "=../Ann Lee";
    journal.wordFinished(zoe);
    journal.wordFinished(word("pig"));
    journal.wordFinished(stranger);
    journal.close();
    const auto machine = safeNamePart(hostName());
    const auto zoes = contentsOf(library.words() / ".results" / ("Zoë@" + machine + ".csv"));
    EXPECT_EQ(lineCount(zoes), 2);
    EXPECT_NE(zoes.find(",Zoë," + machine + ",Animals,farm,cow.png,"), std::string::npos) << zoes;
    const auto logins = contentsOf(journalPath);
    // Only the word with no player set goes to the login's journal, behind its header.
    EXPECT_EQ(lineCount(logins), 2);
    EXPECT_NE(logins.find(",pig.png,"), std::string::npos) << logins;
    // In the file name '=', '/' and the space become '_' while the dots stay. In the cell the
    // leading '=' is written behind an apostrophe.
    const auto strangers = contentsOf(library.words() / ".results" / ("_.._Ann_Lee@" + machine + ".csv"));
    EXPECT_NE(strangers.find(",'=../Ann Lee," + machine + ","), std::string::npos) << strangers;
    EXPECT_TRUE(problems.empty());
}

TEST_F(ResultsJournalTest, WithoutResultsNothingIsWritten)
{
    library.addFolder("words/Animals");
    ResultsJournal journal(library.words());
    journal.start(recordProblems());
    journal.wordFinished(word("cow"));
    journal.close();
    EXPECT_TRUE(problems.empty());
    // With no .results folder, neither a folder nor a file is created, and no problem is reported.
    std::vector<fs::path> entries(fs::recursive_directory_iterator(library.root()), {});
    EXPECT_EQ(entries, (std::vector<fs::path>{library.words(), library.words() / "Animals"}));
}

TEST_F(ResultsJournalTest, ResultsThatCannotBeKeptAreToldOnce)
{
    library.addFile("words/.results", "not a folder");
    ResultsJournal journal(library.words());
    journal.start(recordProblems());
    for (const auto* spelled : {"cow", "hen", "pig"})
        journal.wordFinished(word(spelled));
    journal.close();
    // Three words fail to be written, yet the handler hears of it only once.
    ASSERT_EQ(problems.size(), 1u);
    const auto folder = (library.words() / ".results").string();
    EXPECT_EQ(problems.front(),
              "Results are not kept: cannot open the folder " + folder + ": Not a directory");
    EXPECT_EQ(shownProblems.front(),
              "Results are not kept: cannot open the folder words/.results: Not a directory");
}

TEST_F(ResultsJournalTest, AWriterThatCannotGoOnDoesNotHoldTheExit)
{
    library.addFolder("words/.results");
    library.addFile(journalPath.lexically_relative(library.root()));
    // Another hand on the file keeps the writer waiting, as a hung share would.
    const int held = ::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC);
    // An exclusive flock held by the test makes the journal's writer wait for its lock.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto before = std::chrono::steady_clock::now();
    {
        ResultsJournal journal(library.words());
        journal.start(recordProblems());
        journal.wordFinished(word("cow"));
        // close is given 200 ms, and the block's end then destroys the journal while its row is
        // still waiting.
        journal.close(200ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    // No header and no row reached the file while the lock was held.
    EXPECT_EQ(contentsOf(journalPath), "");
    // Once let go, the writer still finishes its row.
    ::close(held);
    // Up to 200 waits of 10 ms, 2 s in all, for the header and the row to appear.
    for (int wait = 0; wait < 200 && lineCount(contentsOf(journalPath)) < 2; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(lineCount(contentsOf(journalPath)), 2);
}

} // namespace
} // namespace lumble
