#pragma once

#include "platform/recording_facts.h"

#include <filesystem>
#include <string>

namespace lumble {

// The computer voice a speech file asks for.
struct SpeechLanguage {
    std::string name;      // the language spoken, the desktop's resolved for an empty tag
    bool installed = true; // false: the engine's default voice speaks instead
};

// Opens recordings and asks the speech engine; the check runs without one when asked to be quick.
class VoiceProbe {
public:
    virtual ~VoiceProbe() = default;
    virtual RecordingFacts probe(const std::filesystem::path& recording) = 0;
    virtual SpeechLanguage speechLanguage(const std::string& tag) = 0;
};

// The real probe lives in a plugin beside lumble-check, so that a quick check
// never loads a decoder or a speech engine: its file and its one entry point.
inline constexpr const char* voiceProbePluginFile = "lumble-check-voices.so";
inline constexpr const char* voiceProbePluginEntry = "lumbleCheckVoiceProbe";
using VoiceProbePluginEntry = VoiceProbe* (*)();

} // namespace lumble
