#include "voices/voice_player.h"

#include "recordings/loudness.h"
#include "recordings/recording_decoder.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

namespace lumble {

VoicePlayer::VoicePlayer(SpeechSynthesizer* speech, SoundPlayer& player,
                         std::function<void(const std::string&)> problem)
    : speech_(speech), player_(player), problem_(std::move(problem)),
      maker_([this](std::stop_token stop) { run(stop); })
{
}

VoicePlayer::~VoicePlayer()
{
    maker_.request_stop();
    maker_.join();
    player_.stopVoice();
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

std::shared_ptr<const Pcm> VoicePlayer::soundOf(const Voice& voice)
{
    std::optional<Pcm> pcm;
    if (const auto* recording = std::get_if<Recording>(&voice)) {
        DecodedRecording decoded = decodeRecordingFile(recording->file);
        if (!decoded.problem.empty() && reported_.insert(recording->file).second)
            problem_("recording not played (" + decoded.problem + "): " + recording->file.string());
        pcm = std::move(decoded.pcm);
    } else if (speech_) {
        pcm = speech_->synthesize(std::get<Speech>(voice));
    }
    if (!pcm || pcm->samples.empty() || pcm->sampleRate <= 0 || !loudness(*pcm))
        return nullptr;
    normaliseLoudness(*pcm);
    return std::make_shared<const Pcm>(std::move(*pcm));
}

void VoicePlayer::run(std::stop_token stop)
{
    // Decoding a voice must not take the processor from the thread handling a key.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    if (speech_)
        speech_->prepare();
    // The last voice made and its sound, kept for a press that says it again.
    std::optional<Voice> last;
    std::shared_ptr<const Pcm> sound;
    unsigned handled = 0;
    std::unique_lock lock(mutex_);
    while (requested_.wait(lock, stop, [&] { return asked_ != handled; })) {
        handled = asked_;
        const std::optional<Voice> voice = std::exchange(next_, std::nullopt);
        if (!voice)
            continue;
        lock.unlock();
        if (last != voice) {
            sound = soundOf(*voice);
            last = voice;
        }
        lock.lock();
        // A voice asked for while this one was being made replaces it unheard.
        if (sound && asked_ == handled)
            player_.playVoice(sound);
    }
}

} // namespace lumble
