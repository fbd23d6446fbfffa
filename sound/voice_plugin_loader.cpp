#include "sound/voice_plugin_loader.h"

#include "system/plugin.h"

namespace lumble {

std::unique_ptr<VoiceMaker> loadVoicePlugin(const std::filesystem::path& folder,
                                            const VoiceProblemReport& report)
{
    const PluginEntry plugin = openPlugin(folder / voicePluginFile, voicePluginEntry);
    if (plugin.entry == nullptr) {
        report("voices not played: " + plugin.problem);
        return nullptr;
    }
    const auto make = reinterpret_cast<VoicePluginEntry>(plugin.entry);
    return std::unique_ptr<VoiceMaker>(make(&report));
}

} // namespace lumble
