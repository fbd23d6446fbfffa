/*
 * Turns an emoji's UTF-8 text into its code points through ICU, and from those builds its
 * picture's file name and its chart notation. It also finds the picture folder of the installed
 * gem whose path sorts last.
 */
#include "editor/emoji_pictures.h"

#include <unicode/unistr.h>

#include <cstdio>
#include <vector>

namespace lumble {

namespace {

std::vector<UChar32> codePoints(std::string_view utf8)
{
    const auto text = icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int32_t>(utf8.size())});
    std::vector<UChar32> points;
    // Stepping by U16_LENGTH moves two UTF-16 units past a surrogate pair, so each code point
    // above U+FFFF is read once.
    for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i)))
        points.push_back(text.char32At(i));
    return points;
}

std::string hex(UChar32 point)
{
    char digits[16];
    // "%04X" pads to four digits at least: 0xA9 gives "00A9", 0x1F986 gives "1F986".
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(point));
    return digits;
}

} // namespace

std::optional<std::filesystem::path> emojiPictureFolder(const std::filesystem::path& gems)
{
    std::error_code error;
    std::optional<std::filesystem::path> newest;
    // With the error_code overloads, a gems folder that cannot be read yields no entries and
    // nullopt, not an exception.
    for (const auto& gem : std::filesystem::directory_iterator(gems, error)) {
        const auto name = gem.path().filename().string();
        if (name.starts_with("gemojione-") &&
            std::filesystem::is_directory(gem.path() / "assets/svg", error) &&
            (!newest || gem.path() > newest->parent_path().parent_path()))
            newest = gem.path() / "assets/svg";
    }
    return newest;
}

std::string emojiPictureName(std::string_view emoji)
{
    std::string name;
    for (const UChar32 point : codePoints(emoji)) {
        // U+2764 U+FE0F gives "2764.svg".
        if (point == 0xfe0f || point == 0x200d)
            continue;
        name += (name.empty() ? "" : "-") + hex(point);
    }
    return name + ".svg";
}

std::string codePointsText(std::string_view emoji)
{
    std::string text;
    for (const UChar32 point : codePoints(emoji))
        text += (text.empty() ? "U+" : " U+") + hex(point);
    return text;
}

} // namespace lumble
