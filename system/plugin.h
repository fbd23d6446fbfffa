#pragma once

#include <filesystem>
#include <string>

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

} // namespace lumble
