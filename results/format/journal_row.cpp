/*
 * Turns a journal entry into CSV cells and back, with text forms for times, wrong keys and
 * durations. journalCells writes the cells in one fixed order, and journalRow and journalHeader
 * pass them through csvRecord. The reader parses them back with parseIsoTime, parseWrongKeys and
 * the counts. Times are written as local time with its offset and read back to an instant by
 * subtracting that offset. Wrong keys are space-separated typed>expected pairs, escaped so that
 * writing and reading agree.
 */
#include "results/format/journal_row.h"

#include "results/format/csv.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace lumble {

namespace {

std::string escapedKey(std::string_view key)
{
    std::string text;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslash, space and '>' are the escape and the separators of the pair list, so a
        // backslash goes before each. Control bytes and DEL become \x with two upper-case hex
        // digits (a tab gives \x09), and bytes from 0x80 up pass through unchanged.
        if (c == '\\' || c == ' ' || c == '>') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Four characters and the terminator.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        } else {
            text += c;
        }
    }
    return text;
}

// The number written in `count` decimal digits at `at`; nothing unless all are digits.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    // The calls in this file ask for four digits at most, so the value fits in an int.
    if (text.size() < at + count)
        return std::nullopt;
    int value = 0;
    for (const char c : text.substr(at, count)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// One wrong key, `typed>expected`, its escapes undone.
std::optional<WrongKey> parseWrongKey(std::string_view text)
{
    WrongKey key;
    std::string* side = &key.typed;
    // A backslash before any character other than x keeps that character. A backslash and x needs
    // two hex digits and gives that byte, which works because escapedKey never escapes a literal
    // x. A lone backslash at the end fails.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A second '>' that is not escaped makes the pair unreadable.
        if (c == '>') {
            if (side == &key.expected)
                return std::nullopt;
            side = &key.expected;
        } else if (c != '\\') {
            *side += c;
        } else if (i + 1 < text.size() && text[i + 1] != 'x') {
            *side += text[++i];
        } else if (i + 3 < text.size() && hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0) {
            *side += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    // Both sides must be present and non-empty, so "a>" and "a" both fail.
    if (side != &key.expected || key.typed.empty() || key.expected.empty())
        return std::nullopt;
    return key;
}

} // namespace

std::string journalHeader()
{
    return csvRecord({journalColumns.begin(), journalColumns.end()});
}

std::vector<std::string> journalCells(const JournalEntry& entry)
{
    const auto& word = entry.word;
    // The seconds cell holds how long the word was shown, from presentation to finish.
    return {isoLocalTime(word.gameStarted),
            isoLocalTime(word.finished),
            entry.player,
            entry.machine,
            word.list,
            word.group,
            word.item,
            word.word,
            std::to_string(word.letters),
            wrongKeysText(word.wrongKeys),
            std::to_string(word.hints),
            std::to_string(word.points),
            secondsText(word.finished - word.presented)};
}

std::string journalRow(const JournalEntry& entry)
{
    return csvRecord(journalCells(entry));
}

std::string localTimeText(std::chrono::system_clock::time_point time, const char* format)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r fills the caller's struct instead of a shared one.
    localtime_r(&seconds, &local);
    char text[64];
    // strftime returns 0 when the text does not fit in 64 bytes, which gives an empty string.
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

std::string isoLocalTime(std::chrono::system_clock::time_point time)
{
    // strftime's offset is +0100; ISO 8601's extended form wants +01:00.
    std::string iso = localTimeText(time, "%Y-%m-%dT%H:%M:%S%z");
    // Example: +0530 becomes +05:30; the size test leaves an empty result from a failed strftime
    // as it is.
    if (iso.size() >= 5)
        iso.insert(iso.size() - 2, ":");
    return iso;
}

std::optional<std::chrono::system_clock::time_point> parseIsoTime(std::string_view text)
{
    // Only the fixed layout YYYY-MM-DDTHH:MM:SS directly followed by a zone is read; fractional
    // seconds make the zone unreadable.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    // The clock counts nanoseconds, which reach from 1678 to 2262.
    if (!year || !month || !day || !hour || !minute || !second || *year < 1970 || *year > 2200 ||
        *month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    // The zone is Z, ±HHMM or ±HH:MM; in both numeric forms the minutes are the last two
    // characters.
    const std::string_view zone = text.substr(19);
    long offset = 0;
    if (zone != "Z") {
        const bool colon = zone.size() == 6 && zone[3] == ':';
        if (!colon && zone.size() != 5)
            return std::nullopt;
        const auto zoneHours = digitsAt(zone, 1, 2), zoneMinutes = digitsAt(zone, zone.size() - 2, 2);
        if ((zone[0] != '+' && zone[0] != '-') || !zoneHours || !zoneMinutes)
            return std::nullopt;
        // The offset is in seconds and negative for a '-' zone.
        offset = (*zoneHours * 60L + *zoneMinutes) * 60L * (zone[0] == '-' ? -1 : 1);
    }
    std::tm fields{};
    fields.tm_year = *year - 1900;
    fields.tm_mon = *month - 1;
    fields.tm_mday = *day;
    fields.tm_hour = *hour;
    fields.tm_min = *minute;
    fields.tm_sec = *second;
    // timegm reads the fields as UTC, and subtracting the offset turns the local reading into the
    // instant: 12:00:00+02:00 gives 10:00 UTC.
    return std::chrono::system_clock::from_time_t(timegm(&fields) - offset);
}

std::string wrongKeysText(const std::vector<WrongKey>& keys)
{
    std::string text;
    for (const auto& key : keys) {
        if (!text.empty())
            text += ' ';
        text += escapedKey(key.typed) + '>' + escapedKey(key.expected);
    }
    return text;
}

std::optional<std::vector<WrongKey>> parseWrongKeys(std::string_view text)
{
    std::vector<WrongKey> keys;
    // An empty text gives an empty list, the form wrongKeysText writes when there are no wrong
    // keys.
    while (!text.empty()) {
        // A pair ends at the first space that no backslash escapes.
        std::size_t end = 0;
        // Stepping two on a backslash skips the escaped character, so an escaped space does not
        // end the pair; a trailing backslash can step one past the end, which the min below
        // corrects.
        while (end < text.size() && text[end] != ' ')
            end += text[end] == '\\' ? 2 : 1;
        end = std::min(end, text.size());
        auto key = parseWrongKey(text.substr(0, end));
        if (!key)
            return std::nullopt;
        keys.push_back(std::move(*key));
        // Drops the pair and the space after it; two spaces in a row leave an empty pair, which
        // fails.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return keys;
}

std::string secondsText(std::chrono::system_clock::duration duration)
{
    const double seconds = std::chrono::duration<double>(duration).count();
    char text[32];
    // Negative durations are written as 0.0; for example 2.37 seconds becomes 2.4.
    std::snprintf(text, sizeof text, "%.1f", seconds < 0 ? 0.0 : seconds);
    return text;
}

} // namespace lumble
