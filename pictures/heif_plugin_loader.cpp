#include "pictures/heif_plugin_loader.h"

#include "system/plugin.h"

namespace lumble {

const HeifDecoder* heifDecoderIn(const std::filesystem::path& folder)
{
    // One program has one folder of plugins, so the first call's is the one.
    static const HeifDecoder* const decoder = [&folder]() -> const HeifDecoder* {
        const PluginEntry plugin = openPlugin(folder / heifPluginFile, heifPluginEntry);
        return plugin.entry ? reinterpret_cast<HeifPluginEntry>(plugin.entry)() : nullptr;
    }();
    return decoder;
}

} // namespace lumble
