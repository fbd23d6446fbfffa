#pragma once

namespace lumble {

// Makes the calling thread a batch thread: the sound's threads, woken by a
// key press, must not take the processor from the thread still handling the
// key, and a batch thread does not preempt on waking.
void scheduleAsBatch();

} // namespace lumble
