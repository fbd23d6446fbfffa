#pragma once

#include <string>

namespace lumble {

// The desktop login name of whoever plays (school installations give each pupil
// an account), from the user database; "player" when it has none.
std::string loginName();

// This computer's host name; "machine" when it has none.
std::string hostName();

} // namespace lumble
