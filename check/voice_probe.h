#pragma once

#include <filesystem>
#include <string>

namespace lumble {

// What opening a recording gives, as the game would play it.
struct RecordingFacts {
    enum class Kind { unchecked, playable, unplayable };

    Kind kind = Kind::unchecked;
    std::string problem;      // why it cannot be played
    double seconds = 0;       // the whole recording, of which the game plays the start
    bool silent = false;      // nothing to hear in what the game plays
    double speechSeconds = 0; // what the game plays: the speech in the start, without the room around it

    bool operator==(const RecordingFacts&) const = default;
};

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

} // namespace lumble
