#pragma once

#include <functional>
#include <string>

namespace lumble {

// Reads one environment variable; null when it is unset.
using Environment = std::function<const char*(const char*)>;

// This process's own environment.
const char* processEnvironment(const char* name);

// The desktop's language as a tag such as "fr" or "pt-BR", from the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not empty; "en" for
// the C and POSIX locales or when none is set, as the program's own text is.
std::string desktopLanguage(const Environment& environment);

} // namespace lumble
