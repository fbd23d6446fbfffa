/*
 * Reads a results journal from a stream into entries. The header record is matched by column name
 * into ColumnPlaces, and each later record is checked against it by entryOf and handed to the
 * caller's handler with its line. Text arrives in 64 KiB pieces through a CsvRecordReader, whose
 * own 64 KiB default caps each row. Rows that do not read are counted, and the first one's line
 * and reason become the problem text, which gets the count and any note of a cut stream at the
 * end.
 */
#include "results/format/journal_reader.h"

#include "results/format/csv.h"

#include <algorithm>
#include <charconv>

namespace lumble {

namespace {

constexpr std::size_t columnCount = journalColumns.size();

std::optional<int> parseCount(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading space or plus sign, so " 3" and "+3" fail like "3x"; a value out
    // of int's range fails too.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<std::chrono::system_clock::duration> parseSeconds(std::string_view text)
{
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The negated test also rejects NaN, and the upper bound rejects infinity.
    if (error != std::errc() || end != text.data() + text.size() || !(seconds >= 0) || seconds > 1e7)
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

// Where each known column sits in the header's record; nothing for a header without one of them.
struct ColumnPlaces {
    std::array<std::size_t, columnCount> at{};
    std::size_t cells = 0;
};

std::optional<ColumnPlaces> placesOf(const std::vector<std::string>& header, std::string& missing)
{
    // cells keeps the header's width; every row must have exactly that many cells.
    ColumnPlaces places{{}, header.size()};
    for (std::size_t column = 0; column < columnCount; ++column) {
        // When a name is repeated the first cell of that name is used; cells under unknown names
        // are never read.
        const auto found = std::find(header.begin(), header.end(), journalColumns[column]);
        if (found == header.end()) {
            missing = journalColumns[column];
            return std::nullopt;
        }
        places.at[column] = static_cast<std::size_t>(found - header.begin());
    }
    return places;
}

// One row's cells as an entry, or why not.
std::optional<JournalEntry> entryOf(const std::vector<std::string>& cells, const ColumnPlaces& places,
                                    std::string& why)
{
    if (cells.size() != places.cells) {
        why = std::to_string(cells.size()) + " cells where the header has " + std::to_string(places.cells);
        return std::nullopt;
    }
    std::array<std::string, columnCount> text;
    // The indices used below match the order of cells in journalCells: 0 game start, 1 finish, 8
    // letters, 9 wrong keys, 12 seconds.
    for (std::size_t column = 0; column < columnCount; ++column)
        text[column] = textOfCell(cells[places.at[column]]);
    const auto started = parseIsoTime(text[0]);
    const auto finished = parseIsoTime(text[1]);
    const auto letters = parseCount(text[8]);
    auto wrongKeys = parseWrongKeys(text[9]);
    const auto hints = parseCount(text[10]);
    const auto points = parseCount(text[11]);
    const auto seconds = parseSeconds(text[12]);
    if (!started || !finished || !letters || !wrongKeys || !hints || !points || !seconds) {
        why = "a time, a number or the wrong keys do not read";
        return std::nullopt;
    }
    JournalEntry entry;
    // The seconds cell holds finish minus presentation, so the presentation time is rebuilt by
    // subtracting it, rounded to the tenth of a second that secondsText writes.
    entry.word = {*started,
                  *finished - *seconds,
                  *finished,
                  std::move(text[4]),
                  std::move(text[5]),
                  std::move(text[6]),
                  std::move(text[7]),
                  *letters,
                  std::move(*wrongKeys),
                  *hints,
                  *points,
                  {}};
    entry.player = std::move(text[2]);
    entry.machine = std::move(text[3]);
    return entry;
}

} // namespace

JournalReading readJournal(std::istream& in, const JournalEntryHandler& entry, std::size_t longest)
{
    JournalReading reading;
    CsvRecordReader records;
    std::optional<ColumnPlaces> places;
    // Every skipped row is counted, but only the first one's line and reason are kept.
    auto note = [&reading](std::size_t line, const std::string& why) {
        ++reading.skipped;
        if (!reading.problem)
            reading.problem = "line " + std::to_string(line) + ": " + why;
    };
    // False once the reading cannot go on: the first line is no journal's header.
    auto take = [&](CsvRecordReader::Record&& record, bool torn) {
        // Checked before the header, so a too-long first line is counted and the record after it
        // is tried as the header.
        if (record.tooLong) {
            note(record.line, "a line too long to be a row");
            return true;
        }
        if (!places) {
            std::string missing;
            places = placesOf(record.cells, missing);
            if (!places)
                reading.problem = "not a results journal: its first line has no column \"" + missing + "\"";
            return places.has_value();
        }
        std::string why;
        if (auto read = entryOf(record.cells, *places, why)) {
            ++reading.entries;
            entry(std::move(*read), record.line);
        } else if (records.rereadFromItsSecondLine()) {
            note(record.line, "a quote at a cell's start that never closes on its line");
        } else if (!torn) {
            note(record.line, why);
        }
        return true;
    };
    std::string chunk(64 * 1024, '\0');
    std::size_t total = 0;
    bool cut = false;
    while (in) {
        // Reads are sized so that total never passes longest. Once the limit is reached, peek
        // tells a stream of exactly that length from a longer one, and only a longer one is marked
        // cut.
        if (total >= longest) {
            cut = in.peek() != std::char_traits<char>::eof();
            break;
        }
        in.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), longest - total)));
        // gcount also covers a short final read; the failed state it leaves ends the loop.
        total += static_cast<std::size_t>(in.gcount());
        records.add(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
        while (auto record = records.next()) {
            if (!take(std::move(*record), false))
                return reading;
        }
    }
    // A last row without its line end is read when it is whole; a torn one, from a
    // write cut short, is passed over. A header alone, or none, is a journal without rows.
    while (!cut) {
        // This loops because a reread can leave more records, and last() can give one more once
        // next() runs dry.
        auto record = records.next();
        const bool torn = !record;
        if (torn)
            record = records.last();
        if (!record)
            break;
        if (!take(std::move(*record), torn))
            return reading;
    }
    if (reading.problem && reading.skipped > 1)
        *reading.problem =
            std::to_string(reading.skipped) + " rows do not read, the first at " + *reading.problem;
    else if (reading.problem && reading.skipped == 1)
        *reading.problem = "1 row does not read, at " + *reading.problem;
    // With the default limit this reads "longer than 256 MB"; a partial row held at the limit is
    // not read.
    if (cut)
        reading.problem = (reading.problem ? *reading.problem + "; " : std::string()) + "longer than " +
                          std::to_string(longest / (1024 * 1024)) + " MB: only its beginning was read";
    return reading;
}

} // namespace lumble
