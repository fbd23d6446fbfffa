#pragma once

#include "check/check_pictures.h"

#include <filesystem>
#include <string>

namespace lumble {

// lumble-check --results [--sheet FILE.html]: the report on the library's
// journals, on standard output and, when asked, as a page to print, which
// `pictures` makes.
int checkResults(const std::filesystem::path& words, const std::filesystem::path& sheet,
                 CheckPictures* pictures);

// lumble-check --practice PLAYER: the practice list of the words PLAYER missed most.
int makePracticeList(const std::filesystem::path& words, const std::string& player);

} // namespace lumble
