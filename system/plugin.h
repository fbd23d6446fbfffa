#pragma once

#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>

namespace lumble {

// A part of this program built as a library of its own, so that what only it
// needs is loaded when it is first needed rather than before the start page.
struct PluginEntry {
    void* entry = nullptr; // the named entry point; null when it cannot be loaded
    std::string problem;   // why not, for the adult
};

// Opens `file` once and for good (its code stays in use until the program
// ends) and finds `entry` in it.
PluginEntry openPlugin(const std::filesystem::path& file, const char* entry);

// Opens `file` and calls its entry point `entry`, a function of type `Entry`,
// with `arguments`; gives what it returns, or null with `problem` told why
// when the plugin cannot be loaded.
template <typename Entry, typename... Arguments>
std::invoke_result_t<Entry, Arguments...> callPlugin(const std::filesystem::path& file, const char* entry,
                                                     std::string& problem, Arguments&&... arguments)
{
    const PluginEntry plugin = openPlugin(file, entry);
    if (plugin.entry == nullptr) {
        problem = plugin.problem;
        return nullptr;
    }
    return reinterpret_cast<Entry>(plugin.entry)(std::forward<Arguments>(arguments)...);
}

} // namespace lumble
