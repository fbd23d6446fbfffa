#pragma once

#include "platform/audio/speech_synthesizer.h"
#include "platform/speech/desktop_language.h"
#include "platform/speech/espeak_voices.h"
#include "platform/speech/flite_voice.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace lumble {

// Which voice says a language's words.
struct SpokenLanguage {
    std::string language;   // the tag asked, or the desktop's for an empty one
    std::string name;       // the language in English, such as "French (France)"
    bool installed = false; // false: the English voice speaks instead
};

// The computer voice: flite's clearest English voice for English, espeak-ng
// for every other language it knows, both at a pace for young children.
class ComputerVoice final : public SpeechSynthesizer {
public:
    // Told once per language that no installed voice speaks, in one line for the adult.
    using Notice = std::function<void(const std::string&)>;

    // Both engines say a first word here, on the constructing thread, so
    // that the first word a child sees is spoken as quickly as the rest.
    explicit ComputerVoice(Notice onMissingVoice = {}, const Environment& environment = processEnvironment);

    // From one thread at a time, as the interface is called.
    std::optional<Pcm> synthesize(const Speech& speech) override;

    SpokenLanguage voiceFor(const std::string& tag) const;
    bool hasVoiceFor(const std::string& tag) const { return voiceFor(tag).installed; }

private:
    struct Route {
        SpokenLanguage spoken;
        std::string espeakVoice; // empty: flite's English voice
    };
    Route routeFor(const std::string& tag) const;
    std::optional<Pcm> say(const std::string& text, const Route& route);

    Notice onMissingVoice_;
    std::string desktop_;
    FliteVoice english_;
    EspeakVoices espeak_;
    std::map<std::string, Route> routes_;
    std::set<std::string> reported_;
};

} // namespace lumble
