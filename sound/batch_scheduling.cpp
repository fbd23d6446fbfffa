/*
 * Puts the calling thread under Linux's SCHED_BATCH policy.
 */
#include "sound/batch_scheduling.h"

#include <pthread.h>
#include <sched.h>

namespace lumble {

void scheduleAsBatch()
{
    // Zeroed, since batch threads must have priority 0.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
}

} // namespace lumble
