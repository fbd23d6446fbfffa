// Any bytes read as a journal give whole rows only, never more than the text
// holds, and each row read, written again and read back is the same row: what
// the reader accepts, the writer writes the same way.
#include "fuzz/require.h"
#include "results/format/journal_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using lumble::fuzzing::require;

std::vector<lumble::JournalEntry> read(const std::string& text, lumble::JournalReading& reading)
{
    std::istringstream in(text);
    std::vector<lumble::JournalEntry> entries;
    reading = lumble::readJournal(
        in, [&entries](lumble::JournalEntry&& entry, std::size_t) { entries.push_back(std::move(entry)); });
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    lumble::JournalReading reading;
    const auto entries = read(text, reading);
    require(entries.size() == reading.entries);
    require(reading.entries + reading.skipped <=
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    require(reading.skipped == 0 || reading.problem.has_value());
    for (const auto& entry : entries) {
        const std::string row = lumble::journalRow(entry);
        lumble::JournalReading again;
        const auto reread = read(lumble::journalHeader() + row, again);
        require(reread.size() == 1 && !again.problem);
        require(lumble::journalRow(reread.front()) == row);
    }
    return 0;
}
