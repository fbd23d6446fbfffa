#pragma once

#include <string>
#include <vector>

namespace lumble {

// A sentence for the adult: English, with "%1", "%2"... where its parts go.
// The parts stay apart, so that a window can say the sentence in the adult's
// language (its pattern marked with QT_TRANSLATE_NOOP where it is written).
struct Sentence {
    std::string pattern;
    std::vector<std::string> parts;

    // The pattern with its parts in place; a part is never read as a pattern.
    std::string english() const;
    bool empty() const { return pattern.empty(); }

    bool operator==(const Sentence&) const = default;
};

// `pattern` with "%1" to "%9" replaced by `parts`, in one pass.
std::string fillParts(const std::string& pattern, const std::vector<std::string>& parts);

} // namespace lumble
