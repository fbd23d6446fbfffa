#include "system/plugin.h"

#include <dlfcn.h>

namespace lumble {

PluginEntry openPlugin(const std::filesystem::path& file, const char* entry)
{
    // Local, so that the plugin's own copies of shared code never stand in for the program's.
    void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return {nullptr, dlerror()};
    void* const found = dlsym(library, entry);
    if (found == nullptr)
        return {nullptr, dlerror()};
    return {found, {}};
}

} // namespace lumble
