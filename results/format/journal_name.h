#pragma once

#include <string>
#include <string_view>

namespace lumble {

// The folder at the root of the word library that asks for results to be kept.
inline constexpr const char* resultsFolderName = ".results";

// A login or host name made safe as part of a file name on any share: letters
// and digits of any script, '.', '_' and '-' stay; every other character (a '/',
// '@', a control character, a space, invalid UTF-8) becomes '_', a
// leading '.' too, so no name is hidden, and the result has 1 to 64 bytes.
std::string safeNamePart(std::string_view name);

// PLAYER@MACHINE.csv, both parts made safe.
std::string journalFileName(std::string_view player, std::string_view machine);

} // namespace lumble
