#pragma once

#include <string_view>

namespace lumble {

// Whether a name read from a file or typed can become one entry of a folder:
// not empty, not "." or "..", and no "/", NUL or control character, so that
// it never reaches another folder nor hides its true spelling from the adult.
bool isPlainName(std::string_view name);

} // namespace lumble
