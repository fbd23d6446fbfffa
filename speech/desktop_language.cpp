/*
 * Finds the desktop's language tag from the locale variables through a replaceable environment
 * reader, taking the first variable whose value yields a non-empty tag.
 */
#include "speech/desktop_language.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace lumble {

namespace {

// "pt_BR.UTF-8@euro" becomes "pt-BR"; LANGUAGE's list of choices gives its first.
std::string tagOfLocale(std::string_view locale)
{
    while (locale.starts_with(':'))
        locale.remove_prefix(1);
    // Cuts at the next choice, codeset or modifier, so ":de_AT.UTF-8:fr" becomes "de_AT" and then
    // "de-AT".
    locale = locale.substr(0, locale.find_first_of(":.@"));
    if (locale == "C" || locale == "POSIX")
        return "en";
    std::string tag(locale);
    for (char& c : tag)
        if (c == '_')
            c = '-';
    return tag;
}

} // namespace

const char* processEnvironment(const char* name)
{
    return std::getenv(name);
}

std::string desktopLanguage(const Environment& environment)
{
    for (const char* name : std::array{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value == nullptr)
            continue;
        // A variable that is set but empty yields an empty tag, and the next variable is tried.
        if (std::string tag = tagOfLocale(value); !tag.empty())
            return tag;
    }
    return "en";
}

} // namespace lumble
