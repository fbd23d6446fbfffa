#pragma once

#include "platform/recording_facts.h"

#include <filesystem>

namespace lumble {

// Opens a recording with the game's own decoder, without playing it.
RecordingFacts probeRecording(const std::filesystem::path& file);

} // namespace lumble
