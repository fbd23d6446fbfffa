/*
 * Checks the text forms behind the journal. It covers csvCell and csvRecord for writing cells, and
 * CsvRecordReader with textOfCell for reading them back, including input fed in pieces and a
 * record that never ends. It also covers singleRecord, the wrong-keys text, ISO local times with
 * their offset, the header and row of a finished word, and journal file names built from a player
 * and a machine.
 */
#include "results/format/csv.h"
#include "results/format/journal_name.h"
#include "results/format/journal_row.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lumble {
namespace {

struct CellCase {
    const char* text;
    const char* written;
};

// Text and the exact cell written for it. A cell starting with =, +, -, @ or a tab gets a leading
// apostrophe, and a leading apostrophe is doubled, so that textOfCell can strip one back off.
// Commas, quotes, line breaks, tabs and semicolons force quoting. After a semicolon or a line
// break the next part is guarded too, as in "a;=1+2", but not after a comma.
const CellCase cellCases[] = {
    {"cat", "cat"},
    {"", ""},
    {"a,b", "\"a,b\""},
    {"say \"hi\"", "\"say \"\"hi\"\"\""},
    {"two\nlines", "\"two\nlines\""},
    {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
    {"+1", "'+1"},
    {"-2", "'-2"},
    {"@SUM(A1)", "'@SUM(A1)"},
    {"\tx", "\"'\tx\""},
    {"'twas", "''twas"},
    {"caf\xC3\xA9", "caf\xC3\xA9"},
    {"x=1", "x=1"},
    {"a;b", "\"a;b\""},
    {"a;=1+2", "\"a;'=1+2\""},
    {"two\n@lines", "\"two\n'@lines\""},
    {"a;\t=1", "\"a;'\t'=1\""},
    {"a;'b", "\"a;''b\""},
    {"a,=1", "\"a,=1\""},
    {"a\tb", "\"a\tb\""},
    {"5\" ruler", "\"5\"\" ruler\""},
};

TEST(JournalText, CellsAreQuotedAndStayText)
{
    // Each case is also read back: written as the first cell of a two-cell record, it must read
    // back through textOfCell as the original text.
    for (const auto& [text, written] : cellCases) {
        EXPECT_EQ(csvCell(text), written) << text;
        CsvRecordReader reader;
        reader.add(csvRecord({text, "end"}));
        const auto record = reader.next();
        ASSERT_TRUE(record) << text;
        ASSERT_EQ(record->cells.size(), 2u) << text;
        EXPECT_EQ(textOfCell(record->cells[0]), text);
    }
}

TEST(JournalText, RecordsArriveWholeWhateverThePieces)
{
    // The first record has CRLF inside a quoted cell and the second has quotes in a cell, so a
    // split can fall inside a quoted cell, a doubled quote or a line end.
    const std::string text = csvRecord({"a", "b\r\nc"}) + csvRecord({"d", "\"e\""});
    // Every piece size from 1 byte to the whole text is tried, and records are taken out after
    // each piece is added.
    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        CsvRecordReader reader;
        std::vector<std::vector<std::string>> records;
        for (std::size_t at = 0; at < text.size(); at += piece) {
            reader.add(std::string_view(text).substr(at, piece));
            while (auto record = reader.next())
                records.push_back(record->cells);
        }
        const std::vector<std::vector<std::string>> expected{{"a", "b\r\nc"}, {"d", "\"e\""}};
        EXPECT_EQ(records, expected) << "pieces of " << piece;
        // Once both records are out, last() has nothing left to give.
        EXPECT_FALSE(reader.last());
    }
}

TEST(JournalText, ARecordThatNeverEndsIsGivenUp)
{
    // The limit of 16 is well under the 100 characters of the opening quoted cell.
    CsvRecordReader reader(16);
    reader.add("\"" + std::string(100, 'x'));
    auto record = reader.next();
    ASSERT_TRUE(record);
    // The over-long record comes back flagged tooLong instead of the reader waiting for the quote
    // to close.
    EXPECT_TRUE(record->tooLong);
    reader.add(std::string(100, 'y') + "\nnext,row\n");
    record = reader.next();
    ASSERT_TRUE(record);
    // The rest of the given-up line, up to its newline, is dropped, and the next line reads as a
    // normal record.
    EXPECT_EQ(record->cells, (std::vector<std::string>{"next", "row"}));
}

struct SingleCase {
    const char* text;
    std::optional<std::vector<std::string>> cells;
};

// singleRecord gives cells only when the text is exactly one whole record; a trailing CRLF is
// allowed. An unclosed quote or a second line gives nullopt, while a quote inside an unquoted cell
// stays text.
const SingleCase singleCases[] = {
    {"a,b", {{"a", "b"}}},           {"a,b\r\n", {{"a", "b"}}},
    {"a,\"b\nc\"", {{"a", "b\nc"}}}, {"a,5\" ruler", {{"a", "5\" ruler"}}},
    {"a,\"torn", std::nullopt},      {"a,b\nc,d", std::nullopt},
};

TEST(JournalText, OneWholeRecordIsToldFromATornOne)
{
    for (const auto& [text, cells] : singleCases)
        EXPECT_EQ(singleRecord(text), cells) << text;
}

struct KeysCase {
    std::vector<WrongKey> keys;
    const char* written;
};

// Pairs are joined by '>' and separated by single spaces. A space, '>' or backslash in a key is
// escaped with a backslash, and a control character is written as \x with two hex digits.
const KeysCase keysCases[] = {
    {{}, ""},
    {{{"k", "c"}, {"q", "c"}, {"d", "t"}}, "k>c q>c d>t"},
    {{{" ", "a"}, {">", "b"}, {"\\", "c"}}, "\\ >a \\>>b \\\\>c"},
    {{{"\r", "e"}, {"\t", "\xC3\xA9"}}, "\\x0D>e \\x09>\xC3\xA9"},
    {{{"x", " "}}, "x>\\ "},
};

TEST(JournalText, WrongKeysReadBackAsWritten)
{
    for (const auto& [keys, written] : keysCases) {
        EXPECT_EQ(wrongKeysText(keys), written);
        EXPECT_EQ(parseWrongKeys(written), keys) << written;
    }
    // These are refused: a pair with a side missing, a second '>', a double space, a one-digit \x
    // escape and a trailing backslash.
    for (const char* garbage : {"k", "k>", ">c", "a>b>c", "a>b  c>d", "\\x4>a", "a\\"})
        EXPECT_FALSE(parseWrongKeys(garbage)) << garbage;
}

TEST(JournalText, TimesInLocalTimeWithTheirOffset)
{
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    const auto winter = std::chrono::system_clock::from_time_t(1797235512); // 2026-12-14 08:05:12 UTC
    EXPECT_EQ(isoLocalTime(winter), "2026-12-14T09:05:12+01:00");
    // With TZ fixed, the same instant written with +01:00, with Z and with a -0500 offset that has
    // no colon must all parse alike.
    EXPECT_EQ(parseIsoTime("2026-12-14T09:05:12+01:00"), winter);
    EXPECT_EQ(parseIsoTime("2026-12-14T08:05:12Z"), winter);
    EXPECT_EQ(parseIsoTime("2026-12-14T03:05:12-0500"), winter);
    // Refused: no time part, month 13, a one-digit offset, words, and a year that parseIsoTime
    // rejects.
    for (const char* garbage :
         {"", "2026-12-14", "2026-13-14T09:05:12Z", "2026-12-14T09:05:12+1", "soon", "4052-12-14T09:05:12Z"})
        EXPECT_FALSE(parseIsoTime(garbage)) << garbage;
    // 12345 ms is written with one decimal, as "12.3".
    EXPECT_EQ(secondsText(std::chrono::milliseconds(12345)), "12.3");
}

TEST(JournalText, TheRowOfAFinishedWord)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const auto start = std::chrono::system_clock::from_time_t(1797235512);
    // The word is presented 10 s after the game starts and finished 14.25 s after it, so the
    // finished time prints as second 26 and the seconds cell as 4.2.
    JournalEntry entry{{start,
                        start + std::chrono::seconds(10),
                        start + std::chrono::milliseconds(14250),
                        "Animals",
                        "farm",
                        "cow, the animal.png",
                        "cow",
                        3,
                        {{"k", "c"}, {"-", "w"}},
                        1,
                        2,
                        {}},
                       "ann",
                       "pc1"};
    EXPECT_EQ(journalHeader(), "game started,word finished,player,machine,list,group,item,word,letters,wrong "
                               "keys,hints,points,seconds\r\n");
    // The item holding a comma is quoted. "k>c ->w" gets no apostrophe because the cell does not
    // start with '-'.
    EXPECT_EQ(journalRow(entry), "2026-12-14T08:05:12+00:00,2026-12-14T08:05:26+00:00,ann,pc1,Animals,farm,"
                                 "\"cow, the animal.png\",cow,3,k>c ->w,1,2,4.2\r\n");
}

struct NameCase {
    const char* player;
    const char* machine;
    const char* file;
};

// Empty parts become "_", and '/', '@', spaces and newlines become '_'. A leading dot becomes '_'
// while other dots stay, so "../x" becomes "_._x". The two parts are joined by '@' and followed by
// .csv.
const NameCase nameCases[] = {
    {"ann", "pc1", "ann@pc1.csv"},
    {"", "", "_@_.csv"},
    {"../x", "a/b", "_._x@a_b.csv"},
    {".hidden", "host.example", "_hidden@host.example.csv"},
    {"a@b", "c d", "a_b@c_d.csv"},
    {"zo\xC3\xA9",
     "\xE2\x80\xAE"
     "evil",
     "zo\xC3\xA9@_evil.csv"},
    {"\xFF\xFE", "x\ny", "__@x_y.csv"},
};

TEST(JournalText, FileNamesAreSafe)
{
    for (const auto& [player, machine, file] : nameCases)
        EXPECT_EQ(journalFileName(player, machine), file) << player << " " << machine;
    // A name part is cut to 64 characters.
    EXPECT_EQ(safeNamePart(std::string(300, 'a')), std::string(64, 'a'));
}

} // namespace
} // namespace lumble
