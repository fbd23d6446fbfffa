#pragma once

#include "speech/desktop_language.h"
#include "speech/espeak_speakers.h"

#include <string>

namespace lumble {

// Which speaker says a language's words.
struct SpokenLanguage {
    std::string language;      // the tag asked, or the desktop's for an empty one
    std::string name;          // the language in English, such as "French (France)"
    bool installed = false;    // false: the English voice speaks instead
    std::string espeakSpeaker; // the espeak-ng speaker's identifier; empty: flite's English speaker
};

// The installed speakers by language, without making a sound: what lumble-check
// reports of a list's `.speak`, and what the computer voice follows. English
// is flite's clearest speaker; every other language espeak-ng knows, its own.
class SpeakerCatalog {
public:
    explicit SpeakerCatalog(const Environment& environment = processEnvironment);

    SpokenLanguage speakerFor(const std::string& tag) const;

private:
    std::string desktop_;
    EspeakSpeakers espeak_;
};

} // namespace lumble
