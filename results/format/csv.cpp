/*
 * Writes and reads the comma-separated records of the results journal. On writing, csvCell puts an
 * apostrophe before formula-like starts and quotes the cell when needed, csvRecord joins the cells
 * and ends the record with CRLF, and textOfCell later removes those apostrophes. CsvRecordReader
 * keeps added text in pending_. recordEnd scans it where it last stopped, with place_ tracking
 * quoting, and taken cuts out one record and splits it with cellsOf. Text must be given to add
 * before next can return records, and a reread must come before the following add, because add
 * erases the text already taken.
 */
#include "results/format/csv.h"

#include <algorithm>
#include <utility>

namespace lumble {

namespace {

// Looked for only in the very first piece added, so the same bytes later in the text stay.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// What a spreadsheet takes for the start of a formula, and the apostrophe that
// keeps it text (so an apostrophe itself there gets one more).
bool startsFormula(char c)
{
    return std::string_view("=+-@\t\r'").find(c) != std::string_view::npos;
}

// Where a spreadsheet splitting on another separator (a semicolon, a tab) or
// not honouring quotes may start a new cell, inside one of ours.
bool mayStartCell(char c)
{
    return std::string_view(";\t\r\n").find(c) != std::string_view::npos;
}

// One record's text, without its line end, split into cells.
std::vector<std::string> cellsOf(std::string_view line)
{
    // A record from last() may lack its LF, so each of the two is stripped only when present.
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    // A quote opens a quoted cell only while atStart, before any character of the cell; after the
    // closing quote the rest is kept as plain text, so "ab"c reads as abc.
    bool atStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else
                quoted = false;
        } else if (c == ',') {
            cells.push_back(std::move(cell));
            cell.clear();
            atStart = true;
            continue;
        } else if (c == '"' && atStart) {
            quoted = true;
        } else {
            cell += c;
        }
        atStart = false;
    }
    // The last cell is always pushed, so an empty line gives one empty cell and a trailing comma
    // gives an extra empty cell.
    cells.push_back(std::move(cell));
    return cells;
}

} // namespace

std::string csvCell(std::string_view text)
{
    std::string cell;
    bool cellStart = true;
    for (const char c : text) {
        // Example: a;=b becomes a;'=b, because the semicolon makes the next position a cell start;
        // the quoting below then wraps it for its semicolon.
        if (cellStart && startsFormula(c))
            cell += '\'';
        cell += c;
        cellStart = mayStartCell(c);
    }
    // The test is made on the cell after apostrophes are added; inside the quotes each quote is
    // doubled.
    if (cell.find_first_of(",;\t\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvRecord(const std::vector<std::string>& cells)
{
    std::string record;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            record += ',';
        record += csvCell(cells[i]);
    }
    return record + "\r\n";
}

std::string textOfCell(std::string_view cell)
{
    std::string text;
    bool cellStart = true;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // An apostrophe is removed only when a formula character follows, matching what csvCell
        // adds: ''x gives 'x, while 'x stays as it is.
        if (cellStart && cell[i] == '\'' && i + 1 < cell.size() && startsFormula(cell[i + 1]))
            ++i;
        text += cell[i];
        cellStart = mayStartCell(cell[i]);
    }
    return text;
}

void CsvRecordReader::add(std::string_view text)
{
    // std::exchange limits the mark test to the first call, even when that first piece is empty.
    if (!std::exchange(begun_, true) && text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // While skipping, a piece without a line end is dropped whole; the line end that is found ends
    // the given-up record and counts as one line.
    if (skipping_) {
        const auto lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos)
            return;
        ++line_;
        text.remove_prefix(lineEnd + 1);
        skipping_ = false;
    }
    // Records taken go once per piece added, not once per record.
    pending_.erase(0, start_);
    // scanned_ moves with the erase, so the scan resumes inside a partial record instead of
    // starting it again.
    scanned_ -= start_;
    start_ = 0;
    pending_ += text;
}

std::optional<std::size_t> CsvRecordReader::recordEnd()
{
    // Resumes from scanned_ with place_ kept from the previous call, so bytes from earlier pieces
    // are not scanned again.
    for (; scanned_ < pending_.size(); ++scanned_) {
        const char c = pending_[scanned_];
        if (place_ == Place::quoted) {
            if (c == '"')
                place_ = Place::quoteInQuoted;
            else if (c == '\n' && scanned_ - start_ >= longest_)
                return scanned_ + 1;
            continue;
        }
        if (c == '\n')
            return scanned_ + 1;
        if (c == ',')
            place_ = Place::cellStart;
        else if (c == '"' && (place_ == Place::cellStart || place_ == Place::quoteInQuoted))
            place_ = Place::quoted;
        else
            place_ = Place::unquoted;
    }
    return std::nullopt;
}

CsvRecordReader::Record CsvRecordReader::taken(std::size_t end, bool tooLong)
{
    const std::string_view text = std::string_view(pending_).substr(start_, end - start_);
    // A too-long record is not split into cells; only its line number is reported.
    Record record{tooLong ? std::vector<std::string>{} : cellsOf(text), tooLong, line_};
    const auto firstBreak = text.find('\n');
    takenFirstBreak_.reset();
    // Kept only when a line end lies inside the record and not just at its end.
    if (firstBreak != std::string_view::npos && firstBreak + 1 < text.size())
        takenFirstBreak_ = start_ + firstBreak;
    takenLine_ = line_;
    line_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    start_ = end;
    scanned_ = start_;
    place_ = Place::cellStart;
    return record;
}

std::optional<CsvRecordReader::Record> CsvRecordReader::next()
{
    const auto end = recordEnd();
    if (end)
        return taken(*end, *end - start_ > longest_);
    // A record that never ends is given up as it grows, so memory stays bounded.
    if (pending_.size() - start_ <= longest_)
        return std::nullopt;
    Record record{{}, true, line_};
    line_ += static_cast<std::size_t>(
        std::count(pending_.begin() + static_cast<std::ptrdiff_t>(start_), pending_.end(), '\n'));
    pending_.clear();
    start_ = 0;
    scanned_ = 0;
    place_ = Place::cellStart;
    skipping_ = true;
    return record;
}

std::optional<CsvRecordReader::Record> CsvRecordReader::last()
{
    if (skipping_ || pending_.size() == start_)
        return std::nullopt;
    // Read before taken, which resets place_.
    const bool openQuote = place_ == Place::quoted;
    auto record = taken(pending_.size(), false);
    record.openQuote = openQuote;
    return record;
}

bool CsvRecordReader::rereadFromItsSecondLine()
{
    if (!takenFirstBreak_)
        return false;
    // This needs pending_ to still hold the bytes of the record just taken, hence the rule against
    // calling add() in between; the break is cleared, so a record is reread at most once.
    start_ = scanned_ = *std::exchange(takenFirstBreak_, std::nullopt) + 1;
    line_ = takenLine_ + 1;
    place_ = Place::cellStart;
    return true;
}

std::optional<std::vector<std::string>> singleRecord(std::string_view text)
{
    // A limit one byte past the whole text means no record can be too long.
    CsvRecordReader reader(text.size() + 1);
    reader.add(text);
    auto record = reader.next();
    // Example: a,b without a line end gets nothing from next and its cells from last. For a, a
    // line end and then b, next gives a and last gives b, so it is refused. Empty text gives
    // nothing.
    if (!record)
        record = reader.last();
    else if (reader.last())
        return std::nullopt;
    if (!record || record->tooLong || record->openQuote)
        return std::nullopt;
    return std::move(record->cells);
}

} // namespace lumble
