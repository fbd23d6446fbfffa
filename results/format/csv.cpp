#include "results/format/csv.h"

namespace lumble {

namespace {

bool startsLikeFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

bool startsFormulaGuard(std::string_view cell)
{
    return cell.size() >= 2 && cell.front() == '\'' && startsLikeFormula(cell.substr(1));
}

} // namespace

std::string csvCell(std::string_view text)
{
    std::string cell = startsLikeFormula(text) ? "'" : "";
    cell += text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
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
    return std::string(startsFormulaGuard(cell) ? cell.substr(1) : cell);
}

void CsvRecordReader::add(std::string_view text)
{
    if (skipping_) {
        const auto lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos)
            return;
        text.remove_prefix(lineEnd + 1);
        skipping_ = false;
    }
    // Records taken go once per piece added, not once per record.
    pending_.erase(0, start_);
    scanned_ -= start_;
    start_ = 0;
    pending_ += text;
}

std::optional<std::size_t> CsvRecordReader::recordEnd()
{
    for (; scanned_ < pending_.size(); ++scanned_) {
        const char c = pending_[scanned_];
        if (c == '"')
            inQuotes_ = !inQuotes_;
        else if (c == '\n' && (!inQuotes_ || scanned_ - start_ >= longest_))
            return scanned_ + 1;
    }
    return std::nullopt;
}

std::optional<CsvRecordReader::Record> CsvRecordReader::next()
{
    const auto end = recordEnd();
    if (!end) {
        // A record that never ends is given up as it grows, so memory stays bounded.
        if (pending_.size() - start_ <= longest_)
            return std::nullopt;
        pending_.clear();
        start_ = 0;
        scanned_ = 0;
        inQuotes_ = false;
        skipping_ = true;
        return Record{{}, true, false};
    }
    const bool tooLong = *end - start_ > longest_;
    auto record = tooLong ? std::optional<Record>(Record{{}, true, false})
                          : parse(std::string_view(pending_).substr(start_, *end - start_));
    start_ = *end;
    scanned_ = start_;
    inQuotes_ = false;
    return record;
}

std::optional<CsvRecordReader::Record> CsvRecordReader::parse(std::string_view line) const
{
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    Record record;
    std::string cell;
    bool quoted = false;
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else {
                quoted = false;
                closed = true;
            }
        } else if (c == ',') {
            record.cells.push_back(std::move(cell));
            cell.clear();
            closed = false;
        } else if (c == '"' && cell.empty() && !closed) {
            quoted = true;
        } else {
            record.badQuotes = record.badQuotes || closed || c == '"';
            cell += c;
        }
    }
    record.cells.push_back(std::move(cell));
    return record;
}

std::size_t endOfLastRecord(std::string_view text)
{
    std::size_t end = 0;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            inQuotes = !inQuotes;
        else if (text[i] == '\n' && !inQuotes)
            end = i + 1;
    }
    return end;
}

} // namespace lumble
