/*
 * Fills numbered placeholders in a pattern with the given parts in a single left-to-right scan.
 */
#include "text/sentence.h"

namespace lumble {

std::string fillParts(const std::string& pattern, const std::vector<std::string>& parts)
{
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Only one digit is read, so "%12" is part 1 followed by "2"; "%0", a trailing "%" and a
        // number beyond the parts are copied as written.
        const std::size_t number =
            at + 1 < pattern.size() && pattern[at] == '%' && pattern[at + 1] >= '1' && pattern[at + 1] <= '9'
                ? static_cast<std::size_t>(pattern[at + 1] - '0')
                : 0;
        if (number > 0 && number <= parts.size()) {
            filled += parts[number - 1];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

std::string Sentence::english() const
{
    return fillParts(pattern, parts);
}

} // namespace lumble
