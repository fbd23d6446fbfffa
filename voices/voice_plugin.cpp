#include "platform/voice_maker.h"
#include "sound/voice_plugin_loader.h"
#include "speech/computer_voice.h"
#include "voices/word_voice_maker.h"

// The voice stack as a plugin: FFmpeg, libebur128, flite and espeak-ng, with
// everything they bring, are loaded by the voices' thread when a voice is
// first needed, never before the start page shows.

namespace {

// The maker with the computer voice it speaks with.
class DesktopVoices final : public lumble::VoiceMaker {
public:
    explicit DesktopVoices(const lumble::VoiceProblemReport& report)
        : speech_(report), maker_(&speech_, report)
    {
    }

    void prepare() override { maker_.prepare(); }
    std::optional<lumble::Pcm> make(const lumble::Voice& voice) override { return maker_.make(voice); }

private:
    lumble::ComputerVoice speech_;
    lumble::WordVoiceMaker maker_;
};

} // namespace

// The pointer's C linkage is only for dlsym's sake: the program that opens it
// is built by the same compiler from the same headers.
extern "C" __attribute__((visibility("default"))) lumble::VoiceMaker*
lumbleVoiceMaker(const lumble::VoiceProblemReport* report)
{
    return new DesktopVoices(*report);
}
