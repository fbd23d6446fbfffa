#pragma once

#include "platform/entry_lookup.h"

namespace lumble {

// Looks entries up on disk, without following a link at the end.
class DiskEntryLookup : public EntryLookup {
public:
    bool has(const std::filesystem::path& entry) const override;
};

} // namespace lumble
