#include "text/plain_name.h"

namespace lumble {

namespace {

// C0 controls and DEL as bytes; C1 controls as UTF-8 writes them (C2 80 to C2 9F).
bool controlAt(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7f)
        return true;
    return byte == 0xc2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xa0 &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80;
}

} // namespace

bool isPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '/' || controlAt(name, at))
            return false;
    }
    return true;
}

} // namespace lumble
