#pragma once

#include <filesystem>

namespace lumble {

// The folder holding the running executable, symbolic links resolved, so that a
// link to the program elsewhere still finds the words beside the real file.
std::filesystem::path programFolder();

} // namespace lumble
