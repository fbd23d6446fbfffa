#pragma once

#include <filesystem>

namespace lumble {

// Whether writing `file` could change something in `folder`: it lies inside it,
// named directly or through links.
bool liesWithin(const std::filesystem::path& file, const std::filesystem::path& folder);

} // namespace lumble
