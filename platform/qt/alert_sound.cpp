#include "platform/qt/alert_sound.h"

#include "platform/audio/sound_context.h"

#include <canberra.h>
#include <pthread.h>
#include <sched.h>

#include <memory>

namespace lumble {

namespace {

// The XDG sound naming's bell for the window system; themes without it fall
// back to their plain "bell".
constexpr const char* bellEvent = "bell-window-system";

// A context with the bell already in the sound server's sample cache, so that
// each beep is one short request. Null when no backend can be opened.
SoundContext openContext()
{
    SoundContext context = openSoundContext();
    // ALSA has no cache; the bell is then read from the theme at each play.
    if (context)
        ca_context_cache(context.get(), CA_PROP_EVENT_ID, bellEvent, nullptr);
    return context;
}

} // namespace

AlertSound::AlertSound(std::function<void()> unheard)
    : unheard_(std::move(unheard)), player_([this](std::stop_token stop) { run(stop); })
{
}

AlertSound::~AlertSound() = default;

void AlertSound::play()
{
    {
        std::lock_guard lock(mutex_);
        ++pending_;
    }
    requested_.notify_one();
}

void AlertSound::run(std::stop_token stop)
{
    // Woken by a key press, this thread must not take the processor from the
    // one that is still handling the key: a batch thread does not preempt on waking.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    SoundContext context = openContext();
    std::unique_lock lock(mutex_);
    // Sounds asked for before the stop are still played, or reported unheard.
    while (requested_.wait(lock, stop, [this] { return pending_ > 0; })) {
        --pending_;
        lock.unlock();
        if (!context)
            context = openContext();
        const bool played =
            context && ca_context_play(context.get(), 0, CA_PROP_EVENT_ID, bellEvent, nullptr) >= 0;
        if (!played) {
            // A sound server started or restarted later is found at the next beep.
            context.reset();
            unheard_();
        }
        lock.lock();
    }
}

} // namespace lumble
