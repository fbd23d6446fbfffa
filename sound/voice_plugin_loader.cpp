/*
 * Loads the voice maker from its plugin and passes the plugin a pointer to the problem report;
 * when loading fails, the report is told why and the result is null.
 */
#include "sound/voice_plugin_loader.h"

#include "system/plugin.h"

#include <string>

namespace lumble {

std::unique_ptr<VoiceMaker> loadVoicePlugin(const std::filesystem::path& folder,
                                            const VoiceProblemReport& report)
{
    std::string problem;
    std::unique_ptr<VoiceMaker> maker(
        callPlugin<VoicePluginEntry>(folder / voicePluginFile, voicePluginEntry, problem, &report));
    if (!maker)
        report("voices not played: " + problem);
    return maker;
}

} // namespace lumble
