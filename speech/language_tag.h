#pragma once

#include <string>
#include <string_view>

namespace lumble {

// A language tag as the engines compare them: "pt_BR" and "PT-br" are both "pt-br".
std::string comparableTag(std::string_view tag);

// The language alone, comparable: "pt" for "pt_BR".
std::string primaryLanguage(std::string_view tag);

} // namespace lumble
