/*
 * Checks readJournal, which reads a results journal from a stream and returns a summary of how
 * many entries it read, how many rows it skipped and an optional problem text. It passes each
 * entry it reads to a callback, together with the line that entry's row starts on. One table of
 * cases covers torn, re-saved, reordered, garbage and endless input. Other tests cover a byte
 * limit, the start line of each row, and every field of one parsed row.
 */
#include "results/format/journal_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lumble {
namespace {

const std::string header =
    "game started,word finished,player,machine,list,group,item,word,letters,wrong keys,"
    "hints,points,seconds\r\n";
const std::string row =
    "2026-12-14T09:05:12+01:00,2026-12-14T09:05:30+01:00,ann,pc1,Animals,farm,cow.png,cow,3,"
    "k>c,1,2,4.2\r\n";

// One reading case: the input, how many entries and skipped rows it must give, and the prefix that
// the problem text must start with.
struct ReadCase {
    const char* title;
    std::string text;
    std::size_t entries;
    std::size_t skipped;
    const char* problem; // the start of the problem line; nullptr: none
};

const ReadCase readCases[] = {
    {"whole", header + row + row, 2, 0, nullptr},
    {"empty", "", 0, 0, nullptr},
    {"torn last line", header + row + row.substr(0, 30), 1, 0, nullptr},
    {"a whole last row without its line end", header + row + row.substr(0, row.size() - 2), 2, 0, nullptr},
    {"saved again by a spreadsheet: a byte-order mark and LF",
     "\xEF\xBB\xBFgame started,word finished,player,machine,"
     "list,group,item,word,letters,wrong keys,hints,points,seconds\n" +
         row.substr(0, row.size() - 2) + "\n" + row.substr(0, row.size() - 2),
     2, 0, nullptr},
    {"a lone quote typed into a middle row",
     header + row + row.substr(0, 68) + "5\" ruler" + row.substr(72) + row, 3, 0, nullptr},
    {"a row split by a line break in a quoted cell",
     header + row.substr(0, 73) + "\"cow\r\n.png\"" + row.substr(80) + row, 2, 0, nullptr},
    {"torn header", header.substr(0, 20), 0, 0, "not a results journal"},
    {"not a journal", "hello,world\nfoo\n", 0, 0,
     "not a results journal: its first line has no column \"game started\""},
    {"a later version with more columns, reordered",
     "seconds,mood," + header.substr(0, header.size() - 10) + "\r\n4.2,happy," +
         row.substr(0, row.size() - 6) + "\r\n",
     1, 0, nullptr},
    {"rows that do not read", header + row + "1,2,3\r\n" + row + "x," + row, 2, 2,
     "2 rows do not read, the first at line 3"},
    {"a bad time", header + "yesterday" + row.substr(25), 0, 1, "1 row does not read, at line 2: a time"},
    {"garbage bytes, a quote that never closes among them",
     header + std::string("\0\xFF\"\n\"\x01,,\n", 9) + row, 1, 2, "2 rows do not read"},
    {"a line that never ends", header + "\"" + std::string(200000, 'x') + "\n" + row, 1, 1,
     "1 row does not read, at line 2: a line too long"},
};

TEST(JournalReader, ReadsAsFarAsItMakesSense)
{
    // The callback collects entries so that their count can be checked against the summary's
    // count, and a problem is matched only by its prefix.
    for (const auto& [title, text, entries, skipped, problem] : readCases) {
        std::istringstream in(text);
        std::vector<JournalEntry> read;
        const auto reading =
            readJournal(in, [&read](JournalEntry&& entry, std::size_t) { read.push_back(std::move(entry)); });
        EXPECT_EQ(reading.entries, entries) << title;
        EXPECT_EQ(read.size(), entries) << title;
        EXPECT_EQ(reading.skipped, skipped) << title;
        if (problem) {
            ASSERT_TRUE(reading.problem) << title;
            // rfind at position 0 only matches at the start, so this checks that the problem
            // begins with the expected text.
            EXPECT_EQ(reading.problem->rfind(problem, 0), 0u) << title << ": " << *reading.problem;
        } else {
            EXPECT_FALSE(reading.problem) << title << ": " << *reading.problem;
        }
    }
}

TEST(JournalReader, AnEnormousJournalIsReadOnlyToItsLimit)
{
    std::string text = header;
    while (text.size() < 3 * 1024 * 1024)
        text += row;
    std::istringstream in(text);
    // The third argument caps the bytes read: of the roughly 3 MB here, only the first 1 MB is
    // read.
    const auto reading = readJournal(
        in, [](JournalEntry&&, std::size_t) {}, 1024 * 1024);
    // Only rows lying wholly inside the limit count, so the header is taken off the limit and the
    // rest is divided by the row length.
    EXPECT_EQ(reading.entries, (1024 * 1024 - header.size()) / row.size());
    EXPECT_EQ(reading.problem, "longer than 1 MB: only its beginning was read");
}

TEST(JournalReader, EachRowIsToldTheLineItStartsOn)
{
    std::istringstream in(header + row + "1,2,3\r\n" + row.substr(0, 73) + "\"cow\n.png\"" + row.substr(80) +
                          row);
    std::vector<std::size_t> lines;
    readJournal(in, [&lines](JournalEntry&&, std::size_t line) { lines.push_back(line); });
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 4, 6}));
}

TEST(JournalReader, AnEntryKeepsItsFacts)
{
    std::istringstream in(header + row);
    std::vector<JournalEntry> read;
    readJournal(in, [&read](JournalEntry&& entry, std::size_t) { read.push_back(std::move(entry)); });
    ASSERT_EQ(read.size(), 1u);
    const auto& entry = read.front();
    EXPECT_EQ(entry.player, "ann");
    EXPECT_EQ(entry.machine, "pc1");
    EXPECT_EQ(entry.word.list, "Animals");
    EXPECT_EQ(entry.word.group, "farm");
    EXPECT_EQ(entry.word.item, "cow.png");
    EXPECT_EQ(entry.word.word, "cow");
    EXPECT_EQ(entry.word.letters, 3);
    EXPECT_EQ(entry.word.wrongKeys, (std::vector<WrongKey>{{"k", "c"}}));
    EXPECT_EQ(entry.word.hints, 1);
    EXPECT_EQ(entry.word.points, 2);
    // The row's two times are 09:05:12 and 09:05:30, hence 18 s between the game start and the
    // finish.
    EXPECT_EQ(entry.word.finished - entry.word.gameStarted, std::chrono::seconds(18));
    // The seconds cell 4.2 sets the time the word was presented, 4200 ms before it was finished.
    EXPECT_EQ(entry.word.finished - entry.word.presented, std::chrono::milliseconds(4200));
}

} // namespace
} // namespace lumble
