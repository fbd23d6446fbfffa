#include "results/format/journal_row.h"

#include "results/format/csv.h"

#include <cstdio>
#include <ctime>

namespace lumble {

namespace {

std::string escapedKey(std::string_view key)
{
    std::string text;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == ' ' || c == '>') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        } else {
            text += c;
        }
    }
    return text;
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
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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
    localtime_r(&seconds, &local);
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

std::string isoLocalTime(std::chrono::system_clock::time_point time)
{
    // strftime's offset is +0100; ISO 8601's extended form wants +01:00.
    std::string iso = localTimeText(time, "%Y-%m-%dT%H:%M:%S%z");
    if (iso.size() >= 5)
        iso.insert(iso.size() - 2, ":");
    return iso;
}

std::optional<std::chrono::system_clock::time_point> parseIsoTime(std::string_view text)
{
    const std::string copy(text.substr(0, 40));
    std::tm fields{};
    int used = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &fields.tm_year, &fields.tm_mon,
                    &fields.tm_mday, &fields.tm_hour, &fields.tm_min, &fields.tm_sec, &used) != 6 ||
        used != 19)
        return std::nullopt;
    // The clock counts nanoseconds, which reach from 1678 to 2262.
    if (fields.tm_year < 1970 || fields.tm_year > 2200 || fields.tm_mon < 1 || fields.tm_mon > 12 ||
        fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_hour > 23 || fields.tm_min > 59 ||
        fields.tm_sec > 60)
        return std::nullopt;
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    const std::string_view zone = text.substr(19);
    long offset = 0;
    if (zone == "Z") {
        offset = 0;
    } else if ((zone.size() == 6 && zone[3] == ':') || zone.size() == 5) {
        const std::string digits = std::string(zone.substr(1, 2)) + std::string(zone.substr(zone.size() - 2));
        if ((zone[0] != '+' && zone[0] != '-') || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        offset = (std::stol(digits.substr(0, 2)) * 60 + std::stol(digits.substr(2))) * 60;
        if (zone[0] == '-')
            offset = -offset;
    } else {
        return std::nullopt;
    }
    const std::time_t utc = timegm(&fields) - offset;
    return std::chrono::system_clock::from_time_t(utc);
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
    while (!text.empty()) {
        // A pair ends at the first space that no backslash escapes.
        std::size_t end = 0;
        while (end < text.size() && text[end] != ' ')
            end += text[end] == '\\' ? 2 : 1;
        end = std::min(end, text.size());
        auto key = parseWrongKey(text.substr(0, end));
        if (!key)
            return std::nullopt;
        keys.push_back(std::move(*key));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return keys;
}

std::string secondsText(std::chrono::system_clock::duration duration)
{
    const double seconds = std::chrono::duration<double>(duration).count();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds < 0 ? 0.0 : seconds);
    return text;
}

} // namespace lumble
