/*
 * Turns a login name and a host name into the parts of a journal file name, keeping letters,
 * digits and a few ASCII marks and replacing each other character with '_'.
 */
#include "results/format/journal_name.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>

namespace lumble {

namespace {

constexpr std::size_t longestPart = 64;

bool keptAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

} // namespace

std::string safeNamePart(std::string_view name)
{
    // Bytes that are not UTF-8 arrive as U+FFFD, which is no letter.
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(
        name.data(), static_cast<std::int32_t>(std::min<std::size_t>(name.size(), 4 * longestPart))));
    std::string safe;
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        std::string piece(1, '_');
        if (c < 0x80 ? keptAscii(static_cast<char>(c)) : static_cast<bool>(u_isalnum(c))) {
            piece.clear();
            icu::UnicodeString(c).toUTF8String(piece);
        }
        // Checked before appending, so a multi-byte character is never split and the result stays
        // within 64 bytes.
        if (safe.size() + piece.size() > longestPart)
            break;
        safe += piece;
    }
    if (safe.empty())
        return "_";
    // Only the first character is changed; dots further on stay.
    if (safe.front() == '.')
        safe.front() = '_';
    return safe;
}

std::string journalFileName(std::string_view player, std::string_view machine)
{
    return safeNamePart(player) + "@" + safeNamePart(machine) + ".csv";
}

} // namespace lumble
