#pragma once

#include "platform/pcm.h"

#include <functional>

namespace lumble {

// What records the adult's voice. It lives in a plugin beside lumble-words,
// so that Qt Multimedia and the sound server's libraries load when the adult
// first records, not before the window shows.
class AudioInput {
public:
    enum class Problem {
        none,
        noMicrophone, // none found, or no sound server running
        noFormat,     // the microphone offers no sound format to record in
        cannotOpen,   // it is there, but cannot be opened
        stopped,      // it stopped while recording
    };

    virtual ~AudioInput() = default;

    // Whether there is a microphone to record from.
    virtual Problem available() = 0;
    // Starts recording. `ended` is called, later and from the event loop, when
    // the recording ends by itself: it reached the longest a voice is played
    // (Problem::none), or the microphone went.
    virtual Problem start(std::function<void(Problem)> ended) = 0;
    virtual bool recording() const = 0;
    // Stops, and gives what was recorded, in one channel.
    virtual Pcm stop() = 0;
};

// The plugin's file beside lumble-words and its one entry point.
inline constexpr const char* audioInputPluginFile = "lumble-words-microphone.so";
inline constexpr const char* audioInputPluginEntry = "lumbleWordsAudioInput";
using AudioInputPluginEntry = AudioInput* (*)();

} // namespace lumble
