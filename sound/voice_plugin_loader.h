#pragma once

#include "platform/voice_maker.h"

#include <filesystem>
#include <memory>

namespace lumble {

// The desktop's voice maker, from its plugin in `folder` (the program's own);
// null, with `report` told why, when the plugin cannot be loaded.
std::unique_ptr<VoiceMaker> loadVoicePlugin(const std::filesystem::path& folder,
                                            const VoiceProblemReport& report);

} // namespace lumble
