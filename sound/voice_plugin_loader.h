#pragma once

#include "platform/voice_maker.h"

#include <filesystem>
#include <memory>

namespace lumble {

// The voice maker's plugin: the file beside the program and the one entry
// point it offers, which gives the maker of the desktop's voices.
inline constexpr const char* voicePluginFile = "lumble-voices.so";
inline constexpr const char* voicePluginEntry = "lumbleVoiceMaker";
using VoicePluginEntry = VoiceMaker* (*)(const VoiceProblemReport* report);

// The desktop's voice maker, from its plugin in `folder` (the program's own);
// null, with `report` told why, when the plugin cannot be loaded.
std::unique_ptr<VoiceMaker> loadVoicePlugin(const std::filesystem::path& folder,
                                            const VoiceProblemReport& report);

} // namespace lumble
