#pragma once

#include "editor/clip_art_index.h"

#include <filesystem>
#include <vector>

namespace lumble {

// Debian's openclipart-svg: its drawings, and the list of its files, whose
// date changes whenever the package does.
inline const std::filesystem::path debianClipArt{"/usr/share/openclipart/svg"};
inline const std::filesystem::path debianClipArtFiles{"/var/lib/dpkg/info/openclipart-svg.list"};

// The title and author in the metadata of every SVG beneath the folder, one
// drawing a file name however many folders hold it. Slow: thousands of files.
std::vector<ClipArt> readClipArtTitles(const std::filesystem::path& folder);

// The same from the cache file, when it was made from these drawings as the
// package's file list dates them; else read anew and cached, replaced whole.
std::vector<ClipArt> cachedClipArtTitles(const std::filesystem::path& folder,
                                         const std::filesystem::path& packageFiles,
                                         const std::filesystem::path& cache);

} // namespace lumble
