/*
 * Rejects names that are empty, "." or "..", or that hold a slash or a control character, checking
 * the bytes one at a time.
 */
#include "text/plain_name.h"

namespace lumble {

bool isPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte == '/' || byte < 0x20 || byte == 0x7f)
            return false;
        // U+0080 to U+009F, the C1 controls, in UTF-8.
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        // A 0xc2 as the last byte sees next as 0 and is allowed.
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f)
            return false;
    }
    return true;
}

} // namespace lumble
