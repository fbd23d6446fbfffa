#pragma once

#include <string>
#include <string_view>

namespace lumble {

// A typed text in quotes for a message, its control characters as \xNN, so
// that the message stays one line the adult can read.
std::string inQuotes(std::string_view text);

} // namespace lumble
