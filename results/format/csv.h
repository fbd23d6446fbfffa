#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumble {

// One cell as RFC 4180 writes it, quoted when it holds a comma, a semicolon, a
// tab, a quote or a line break. Wherever a spreadsheet could start a cell (the
// cell's start, and after a semicolon, a tab or a line break, where one that
// splits on another separator or ignores quotes starts one), a character that
// would begin a formula (=, +, -, @, a tab or a carriage return) gets an
// apostrophe before it so that it stays text; an apostrophe there gets one
// more, so reading takes exactly one away.
std::string csvCell(std::string_view text);

// The cells as one record, ended by CRLF.
std::string csvRecord(const std::vector<std::string>& cells);

// A cell's text as written, without the apostrophes that kept it text.
std::string textOfCell(std::string_view cell);

// Reads records one at a time from text that arrives in pieces, as spreadsheets
// and editors leave it: a byte-order mark at the start, CRLF or LF line ends. A
// quote opens a quoted cell only at the cell's start; elsewhere it is a quote
// mark like any other, so a lone quote typed into a cell never swallows the rows
// after it. A record longer than `longest` bytes is given up at its next line
// end, as garbage.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::size_t longest = 64 * 1024) : longest_(longest) {}

    struct Record {
        std::vector<std::string> cells;
        bool tooLong = false;
        std::size_t line = 0;   // the line it starts on, from 1
        bool openQuote = false; // the text ended inside a quoted cell
    };

    // Adds text; complete records are then taken with next().
    void add(std::string_view text);
    std::optional<Record> next();
    // At the end of the text: the last record when its line end is missing.
    std::optional<Record> last();
    // Reads again from the second line of the record just taken, when a quote
    // at a cell's start that was never meant to open a quoted cell made it span
    // lines; false when it did not. Before the next add().
    bool rereadFromItsSecondLine();

private:
    enum class Place { cellStart, unquoted, quoted, quoteInQuoted };
    // Where the record starting at start_ ends (after its line end), if it does.
    std::optional<std::size_t> recordEnd();
    Record taken(std::size_t end, bool tooLong);

    std::size_t longest_;
    std::string pending_;
    std::size_t start_ = 0; // where the next record begins in pending_
    std::size_t scanned_ = 0;
    Place place_ = Place::cellStart;
    bool skipping_ = false; // dropping the rest of a record given up, to its line end
    bool begun_ = false;    // text has been added: a byte-order mark is looked for once
    std::size_t line_ = 1;  // the line start_ is on
    // The record taken last: its first line's end, when it spans lines, and that line.
    std::optional<std::size_t> takenFirstBreak_;
    std::size_t takenLine_ = 0;
};

// The cells of `text` when it is exactly one whole record, its line end
// optional; nothing when it is torn (an open quote) or holds more.
std::optional<std::vector<std::string>> singleRecord(std::string_view text);

} // namespace lumble
