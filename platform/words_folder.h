#pragma once

namespace lumble {

// The word library's folder name, beside the program.
inline constexpr const char* wordsFolderName = "words";

} // namespace lumble
