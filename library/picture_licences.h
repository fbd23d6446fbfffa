#pragma once

namespace lumble {

// A text file directly in a word list naming the authors and the licence of
// its pictures, as lumble-words writes it. Hidden, so the game never plays it.
inline constexpr const char* pictureLicencesFileName = ".licences.txt";

} // namespace lumble
