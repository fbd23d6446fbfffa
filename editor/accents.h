#pragma once

#include <string>
#include <string_view>

namespace lumble {

// The text without its accents, "bébé" as "bebe", for a match a typist's
// missing accent should not spoil.
std::string withoutAccents(std::string_view utf8);

} // namespace lumble
