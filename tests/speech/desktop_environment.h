#pragma once

#include "speech/desktop_language.h"

#include <string>
#include <string_view>

namespace lumble {

// A desktop whose only language variable is LANG.
inline Environment desktopIn(std::string lang)
{
    return [lang = std::move(lang)](const char* name) -> const char* {
        return std::string_view(name) == "LANG" ? lang.c_str() : nullptr;
    };
}

} // namespace lumble
