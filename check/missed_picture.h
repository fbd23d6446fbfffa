#pragma once

#include "check/results_report.h"
#include "disk/file_handle.h"

#include <filesystem>

namespace lumble {

// The picture of a word missed, opened beneath the library `words` by the
// journal's names and never through a link; an empty handle when it is gone.
FileHandle openMissedPicture(const std::filesystem::path& words, const MissedWord& missed);

// A name a decoder opens this file by, and no other file, while `file` is open.
std::string nameOfOpenFile(const FileHandle& file);

} // namespace lumble
