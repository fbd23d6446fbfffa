/*
 * Wraps text in straight double quotes and writes each byte below 0x20, and DEL, as \xNN. Every
 * other byte, UTF-8 included, passes unchanged.
 */
#include "editor/in_quotes.h"

#include <cstdio>

namespace lumble {

std::string inQuotes(std::string_view text)
{
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    return shown + "\"";
}

} // namespace lumble
