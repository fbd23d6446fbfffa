#pragma once

#include <string_view>

namespace lumble {

// Whether a name read from a file, a folder or a keyboard may become one step
// of a path: not empty, not "." or "..", and no '/', NUL or other control
// character. Anything else could lead out of the library or hide in a listing.
bool isPlainName(std::string_view name);

} // namespace lumble
