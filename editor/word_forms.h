#pragma once

#include <string>
#include <vector>

namespace lumble {

// The case-folded word as given first, then its likely singular and plural
// in the language ("en", "fr"): "cherries", "cherry", "cherrie".
std::vector<std::string> formsOf(const std::string& word, const std::string& language);

} // namespace lumble
