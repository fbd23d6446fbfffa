#include "check/voices/installed_voice_probe.h"

// The pointer's C linkage is only for dlsym's sake: lumble-check, which opens
// it, is built by the same compiler from the same headers.
extern "C" __attribute__((visibility("default"))) lumble::VoiceProbe* lumbleCheckVoiceProbe()
{
    return new lumble::InstalledVoiceProbe();
}
