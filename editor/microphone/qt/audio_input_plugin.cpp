#include "editor/microphone/qt/qt_audio_input.h"

// The pointer's C linkage is only for dlsym's sake: lumble-words, which opens
// it, is built by the same compiler from the same headers.
extern "C" __attribute__((visibility("default"))) lumble::AudioInput* lumbleWordsAudioInput()
{
    return new lumble::QtAudioInput();
}
