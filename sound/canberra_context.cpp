/*
 * Creates, names and opens a libcanberra context, and destroys it for the unique pointer that owns
 * it.
 */
#include "sound/canberra_context.h"

#include <canberra.h>

namespace lumble {

void CanberraContextDeleter::operator()(ca_context* context) const
{
    ca_context_destroy(context);
}

CanberraContext openCanberraContext()
{
    ca_context* raw = nullptr;
    if (ca_context_create(&raw) < 0)
        return nullptr;
    // Owned before the later steps, so a failed open still destroys the context on return.
    CanberraContext context(raw);
    ca_context_change_props(raw, CA_PROP_APPLICATION_NAME, "Lumble", CA_PROP_APPLICATION_ID,
                            "org.example.Lumble", nullptr);
    if (ca_context_open(raw) < 0)
        return nullptr;
    return context;
}

} // namespace lumble
