/*
 * Opens the program's own libcanberra context, named for the application, and hands it out in a
 * SoundContext whose deleter destroys it.
 */
#include "platform/audio/sound_context.h"

#include <canberra.h>

namespace lumble {

void SoundContextDeleter::operator()(ca_context* context) const
{
    ca_context_destroy(context);
}

SoundContext openSoundContext()
{
    ca_context* raw = nullptr;
    if (ca_context_create(&raw) < 0)
        return nullptr;
    // Owned from here, so each failed return below destroys it.
    SoundContext context(raw);
    ca_context_change_props(raw, CA_PROP_APPLICATION_NAME, "Lumble", CA_PROP_APPLICATION_ID,
                            "io.github.lumble.Lumble", nullptr);
    if (ca_context_open(raw) < 0)
        return nullptr;
    return context;
}

} // namespace lumble
