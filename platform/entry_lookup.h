#pragma once

#include <filesystem>

namespace lumble {

// Whether a folder holds an entry of a given name, asked by that name alone:
// far cheaper than listing a folder of thousands to find it.
class EntryLookup {
public:
    virtual ~EntryLookup() = default;
    // True for any entry there, a link (even a broken one) included, as a listing would show it.
    virtual bool has(const std::filesystem::path& entry) const = 0;
};

} // namespace lumble
