#include "sound/voice_player.h"

#include "sound/batch_scheduling.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace lumble {

// What the player and its thread share, under `mutex`. The members below the
// mutex's are the thread's alone.
struct VoicePlayer::Shared {
    // A voice with its sound, null when there is nothing to hear.
    struct Made {
        Voice voice;
        std::shared_ptr<const Pcm> sound;
    };

    Shared(MakerLoader loader, SoundPlayer& soundPlayer) : loadMaker(std::move(loader)), player(soundPlayer)
    {
    }

    void run();
    VoiceMaker* maker();
    Made make(const Voice& voice);
    std::shared_ptr<const Pcm> soundOf(const Voice& voice);
    void makeAhead(const Voice& voice);

    MakerLoader loadMaker;
    // Reached only under the mutex and before `stopping`: the thread let go
    // at the end may outlive it.
    SoundPlayer& player;
    std::mutex mutex;
    std::condition_variable requested;
    std::optional<Voice> next;
    unsigned asked = 0;
    std::function<bool()> prepareIf;
    std::optional<Voice> upcoming;
    bool stopping = false;
    bool ended = false;
    // The maker, the voice said last (for a press that says it again) and the one made ahead.
    std::optional<std::unique_ptr<VoiceMaker>> madeMaker;
    std::optional<Made> current;
    std::optional<Made> ahead;
};

VoicePlayer::VoicePlayer(MakerLoader loadMaker, SoundPlayer& player)
    : shared_(std::make_shared<Shared>(std::move(loadMaker), player)),
      thread_([shared = shared_] { shared->run(); })
{
}

VoicePlayer::~VoicePlayer()
{
    bool ended = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stopping = true;
        shared_->requested.notify_all();
        ended = shared_->requested.wait_for(lock, quitWait, [this] { return shared_->ended; });
        shared_->player.stopVoice();
    }
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void VoicePlayer::prepareIf(std::function<bool()> wanted)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->prepareIf = std::move(wanted);
    }
    shared_->requested.notify_all();
}

void VoicePlayer::prepare(const Voice& voice)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->upcoming = voice;
    }
    shared_->requested.notify_all();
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
        std::lock_guard lock(shared_->mutex);
        shared_->next = std::move(voice);
        ++shared_->asked;
        // Under the lock, so that a voice made for an earlier request can never start after this.
        shared_->player.stopVoice();
    }
    shared_->requested.notify_all();
}

VoiceMaker* VoicePlayer::Shared::maker()
{
    if (!madeMaker) {
        madeMaker = loadMaker();
        if (*madeMaker)
            (*madeMaker)->prepare();
    }
    return madeMaker->get();
}

VoicePlayer::Shared::Made VoicePlayer::Shared::make(const Voice& voice)
{
    // Loaded only when a voice is wanted: a library without voices never loads a decoder.
    VoiceMaker* const made = maker();
    auto pcm = made ? made->make(voice) : std::nullopt;
    return {voice, pcm ? std::make_shared<const Pcm>(std::move(*pcm)) : nullptr};
}

std::shared_ptr<const Pcm> VoicePlayer::Shared::soundOf(const Voice& voice)
{
    if (!(current && current->voice == voice)) {
        if (ahead && ahead->voice == voice)
            current = std::exchange(ahead, std::nullopt);
        else
            current = make(voice);
    }
    return current->sound;
}

void VoicePlayer::Shared::makeAhead(const Voice& voice)
{
    const auto known = [&](const std::optional<Made>& made) { return made && made->voice == voice; };
    if (!known(current) && !known(ahead))
        ahead = make(voice);
}

void VoicePlayer::Shared::run()
{
    scheduleAsBatch();
    unsigned handled = 0;
    std::unique_lock lock(mutex);
    while (true) {
        requested.wait(lock, [&] { return stopping || asked != handled || prepareIf || upcoming; });
        if (stopping)
            break;
        // A voice to say now comes before readying one for later.
        if (asked != handled) {
            handled = asked;
            const std::optional<Voice> voice = std::exchange(next, std::nullopt);
            if (!voice)
                continue;
            lock.unlock();
            const auto sound = soundOf(*voice);
            lock.lock();
            // A voice asked for while this one was being made replaces it unheard.
            if (sound && asked == handled && !stopping)
                player.playVoice(sound);
        } else if (const auto wanted = std::exchange(prepareIf, nullptr)) {
            lock.unlock();
            if (wanted())
                maker();
            lock.lock();
        } else {
            const Voice voice = *std::exchange(upcoming, std::nullopt);
            lock.unlock();
            makeAhead(voice);
            lock.lock();
        }
    }
    ended = true;
    requested.notify_all();
}

} // namespace lumble
