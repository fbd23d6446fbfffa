#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumble {

// One cell as RFC 4180 writes it: quoted when it holds a comma, a quote or a line
// break. A cell that a spreadsheet would take for a formula (it starts with =, +,
// -, @, a tab or a carriage return) gets a leading apostrophe so that it stays
// text; a cell that starts with an apostrophe gets one more, so reading takes
// exactly one away.
std::string csvCell(std::string_view text);

// The cells as one record, ended by CRLF.
std::string csvRecord(const std::vector<std::string>& cells);

// A cell's text as written, without the apostrophe that kept it text.
std::string textOfCell(std::string_view cell);

// Reads records one at a time from text that arrives in pieces. A record longer
// than `longest` bytes is given up at its next line end, as garbage.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::size_t longest = 64 * 1024) : longest_(longest) {}

    struct Record {
        std::vector<std::string> cells;
        bool tooLong = false;
        bool badQuotes = false; // text after a closing quote, or a quote inside an unquoted cell
    };

    // Adds text; complete records are then taken with next().
    void add(std::string_view text);
    std::optional<Record> next();
    // What is left at the end of the text: a record without its line end (torn).
    bool hasTornRecord() const { return pending_.size() > start_ || skipping_; }

private:
    std::optional<Record> parse(std::string_view line) const;
    // Where the record starting at start_ ends (after its line end), if it does.
    std::optional<std::size_t> recordEnd();

    std::size_t longest_;
    std::string pending_;
    std::size_t start_ = 0; // where the next record begins in pending_
    std::size_t scanned_ = 0;
    bool inQuotes_ = false;
    bool skipping_ = false; // dropping the rest of a record given up, to its line end
};

// Where the last complete record of `text` ends: the length a torn file is cut back to.
std::size_t endOfLastRecord(std::string_view text);

} // namespace lumble
