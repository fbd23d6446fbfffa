#pragma once

#include "pictures/heif_decoder.h"

#include <filesystem>

namespace lumble {

// The HEIF decoder from its plugin in `folder` (the program's own), loaded at
// the first call and kept; null when the plugin cannot be loaded, and then
// HEIF and AVIF files are not pictures.
const HeifDecoder* heifDecoderIn(const std::filesystem::path& folder);

} // namespace lumble
