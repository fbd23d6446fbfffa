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

void VoicePlayer::prepare(const Voice& voice)
{
    {
        std::lock_guard lock(mutex_);
        upcoming_ = voice;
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

VoicePlayer::Made VoicePlayer::make(const Voice& voice)
{
    // Loaded only when a voice is wanted: a library without voices never loads a decoder.
    VoiceMaker* const made = maker();
    auto pcm = made ? made->make(voice) : std::nullopt;
    return {voice, pcm ? std::make_shared<const Pcm>(std::move(*pcm)) : nullptr};
}

std::shared_ptr<const Pcm> VoicePlayer::soundOf(const Voice& voice)
{
    if (!(current_ && current_->voice == voice)) {
        if (ahead_ && ahead_->voice == voice)
            current_ = std::exchange(ahead_, std::nullopt);
        else
            current_ = make(voice);
    }
    return current_->sound;
}

void VoicePlayer::makeAhead(const Voice& voice)
{
    const auto known = [&](const std::optional<Made>& made) { return made && made->voice == voice; };
    if (!known(current_) && !known(ahead_))
        ahead_ = make(voice);
}

void VoicePlayer::run(std::stop_token stop)
{
    // Making a voice must not take the processor from the thread handling a key.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    unsigned handled = 0;
    std::unique_lock lock(mutex_);
    while (requested_.wait(lock, stop, [&] { return asked_ != handled || prepareIf_ || upcoming_; })) {
        // A voice to say now comes before readying one for later.
        if (asked_ != handled) {
            handled = asked_;
            const std::optional<Voice> voice = std::exchange(next_, std::nullopt);
            if (!voice)
                continue;
            lock.unlock();
            const auto sound = soundOf(*voice);
            lock.lock();
            // A voice asked for while this one was being made replaces it unheard.
            if (sound && asked_ == handled)
                player_.playVoice(sound);
        } else if (const auto wanted = std::exchange(prepareIf_, nullptr)) {
            lock.unlock();
            if (wanted())
                maker();
            lock.lock();
        } else {
            const Voice voice = *std::exchange(upcoming_, std::nullopt);
            lock.unlock();
            makeAhead(voice);
            lock.lock();
        }
    }
}

} // namespace lumble
