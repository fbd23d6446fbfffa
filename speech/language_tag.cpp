/*
 * Normalises language tags for comparison by lowering their case and turning underscores into
 * hyphens.
 */
#include "speech/language_tag.h"

#include <algorithm>
#include <cctype>

namespace lumble {

std::string comparableTag(std::string_view tag)
{
    std::string comparable(tag);
    for (char& c : comparable)
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return comparable;
}

std::string primaryLanguage(std::string_view tag)
{
    std::string comparable = comparableTag(tag);
    // With no hyphen, find gives npos, min turns that into the size, and the whole tag is kept.
    comparable.erase(std::min(comparable.find('-'), comparable.size()));
    return comparable;
}

} // namespace lumble
