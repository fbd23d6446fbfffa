#pragma once

#include <filesystem>

namespace lumble {

// Opens `path` for reading only if it is a regular file: whatever the path
// turns out to be, opening it neither waits (a FIFO without a writer) nor
// makes a terminal ours. A descriptor for the caller to close, or -1.
int openRegularFile(const std::filesystem::path& path);

} // namespace lumble
