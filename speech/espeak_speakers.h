#pragma once

#include "platform/pcm.h"

#include <optional>
#include <string>

namespace lumble {

// One of espeak-ng's speakers (its "voices"), by the name espeak-ng selects it with
// (a file such as "roa/fr", optionally with a variant: "en+f3").
struct EspeakSpeaker {
    std::string identifier;
    std::string name; // the language in English, such as "French (France)"
};

// espeak-ng in this process. Its library keeps one global state, so every
// call here takes one lock of the whole process.
class EspeakSpeakers {
public:
    // Loads espeak-ng's data the first time any instance is made.
    EspeakSpeakers();

    // The speaker for a language tag: the one made for exactly that tag, else
    // for its language, else for any region of its language.
    std::optional<EspeakSpeaker> speakerFor(const std::string& tag) const;

    // Nothing when espeak-ng has no such voice or says nothing.
    std::optional<Pcm> say(const std::string& text, const std::string& identifier, int wordsPerMinute);

private:
    bool ready_ = false; // false when espeak-ng's data could not be loaded
};

} // namespace lumble
