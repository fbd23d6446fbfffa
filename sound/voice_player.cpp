#include "sound/voice_player.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

namespace lumble {

VoicePlayer::VoicePlayer(MakerLoader loadMaker, SoundPlayer& player)
    : loadMaker_(std::move(loadMaker)), player_(player), thread_([this](std::stop_token stop) { run(stop); })
{
}

VoicePlayer::~VoicePlayer()
{
    thread_.request_stop();
    thread_.join();
    player_.stopVoice();
}

void VoicePlayer::prepareIf(std::function<bool()> wanted)
{
    {
        std::lock_guard lock(mutex_);
        prepareIf_ = std::move(wanted);
    }
    requested_.notify_one();
}

void VoicePlayer::say(const Voice& voice)
{
    ask(voice);
}

void VoicePlayer::stop()
{
    ask(std::nullopt);
}

void VoicePlayer::ask(std::optional<Voice> voice)
{
    {
        std::lock_guard lock(mutex_);
        next_ = std::move(voice);
        ++asked_;
        // Under the lock, so that a voice made for an earlier request can never start after this.
        player_.stopVoice();
    }
    requested_.notify_one();
}

VoiceMaker* VoicePlayer::maker()
{
    if (!maker_) {
        maker_ = loadMaker_();
        if (*maker_)
            (*maker_)->prepare();
    }
    return maker_->get();
}

void VoicePlayer::run(std::stop_token stop)
{
    // Making a voice must not take the processor from the thread handling a key.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    // The last voice made and its sound, kept for a press that says it again.
    std::optional<Voice> last;
    std::shared_ptr<const Pcm> sound;
    unsigned handled = 0;
    std::unique_lock lock(mutex_);
    while (requested_.wait(lock, stop, [&] { return asked_ != handled || prepareIf_; })) {
        const auto prepareIf = std::exchange(prepareIf_, nullptr);
        const std::optional<Voice> voice =
            asked_ != handled ? std::exchange(next_, std::nullopt) : std::nullopt;
        handled = asked_;
        lock.unlock();
        if (!voice && !(prepareIf && prepareIf())) {
            lock.lock();
            continue;
        }
        // Loaded only when a voice is wanted: a library without voices never loads a decoder.
        VoiceMaker* const made = maker();
        if (voice && made && last != voice) {
            auto pcm = made->make(*voice);
            sound = pcm ? std::make_shared<const Pcm>(std::move(*pcm)) : nullptr;
            last = voice;
        }
        lock.lock();
        // A voice asked for while this one was being made replaces it unheard.
        if (voice && sound && asked_ == handled)
            player_.playVoice(sound);
    }
}

} // namespace lumble
