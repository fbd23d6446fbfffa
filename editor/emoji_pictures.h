#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumble {

// Emoji One's pictures as Debian's ruby-gemojione installs them, one SVG a
// code point sequence; the folder's name carries the gem's version.
std::optional<std::filesystem::path> emojiPictureFolder(const std::filesystem::path& gems);

inline const std::filesystem::path debianGems{"/usr/share/rubygems-integration/all/gems"};

// The picture's file name: "1F986.svg" for 🦆, the code points of a sequence
// joined by "-", without the variation selector and the zero-width joiner.
std::string emojiPictureName(std::string_view emoji);

// The code points as the adult reads them in Unicode's charts: "U+1F986".
std::string codePointsText(std::string_view emoji);

} // namespace lumble
