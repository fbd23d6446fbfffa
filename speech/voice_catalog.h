#pragma once

#include "speech/desktop_language.h"
#include "speech/espeak_voices.h"

#include <string>

namespace lumble {

// Which voice says a language's words.
struct SpokenLanguage {
    std::string language;    // the tag asked, or the desktop's for an empty one
    std::string name;        // the language in English, such as "French (France)"
    bool installed = false;  // false: the English voice speaks instead
    std::string espeakVoice; // espeak-ng's voice that speaks it; empty: flite's English voice
};

// The installed voices by language, without making a sound: what lumble-check
// reports of a list's `.speak`, and what the computer voice follows. English
// is flite's clearest voice; every other language espeak-ng knows, its own.
class VoiceCatalog {
public:
    explicit VoiceCatalog(const Environment& environment = processEnvironment);

    SpokenLanguage voiceFor(const std::string& tag) const;
    bool hasVoiceFor(const std::string& tag) const { return voiceFor(tag).installed; }

private:
    std::string desktop_;
    EspeakVoices espeak_;
};

} // namespace lumble
