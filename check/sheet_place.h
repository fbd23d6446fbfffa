#pragma once

#include <filesystem>
#include <string>

namespace lumble {

// Whether writing `file` could change something in `folder`: it lies inside it,
// named directly or through links.
bool liesWithin(const std::filesystem::path& file, const std::filesystem::path& folder);

// Writes a sheet's page to `file`, replacing what was there; false when it
// cannot be written whole.
bool writeSheet(const std::filesystem::path& file, const std::string& page);

} // namespace lumble
