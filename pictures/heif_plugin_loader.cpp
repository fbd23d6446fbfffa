#include "pictures/heif_plugin_loader.h"

#include "system/plugin.h"

#include <string>

namespace lumble {

const HeifDecoder* heifDecoderIn(const std::filesystem::path& folder)
{
    // One program has one folder of plugins, so the first call's is the one.
    static const HeifDecoder* const decoder = [&folder] {
        std::string problem; // unneeded: without the plugin, HEIF files are simply not pictures
        return callPlugin<HeifPluginEntry>(folder / heifPluginFile, heifPluginEntry, problem);
    }();
    return decoder;
}

} // namespace lumble
