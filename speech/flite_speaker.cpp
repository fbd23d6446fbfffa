#include "speech/flite_speaker.h"

#include <flite/flite.h>

#include <mutex>

namespace lumble {

namespace {

std::mutex& fliteLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

FliteSpeaker::FliteSpeaker(Register voice, double durationStretch)
{
    // flite registers its voices in global state: every call into it holds one
    // lock. In the game only the voices' thread calls it; in the checker, its one thread.
    const std::lock_guard guard(fliteLock());
    static const int ready = flite_init();
    (void)ready;
    voice_ = voice(nullptr);
    feat_set_float(voice_->features, "duration_stretch", static_cast<float>(durationStretch));
}

std::optional<Pcm> FliteSpeaker::say(const std::string& text)
{
    const std::lock_guard guard(fliteLock());
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice_);
    if (wave == nullptr)
        return std::nullopt;
    Pcm sound{wave->sample_rate, std::vector<float>(static_cast<std::size_t>(wave->num_samples))};
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<float>(wave->samples[i]) / 32768.0f;
    delete_wave(wave);
    if (sound.samples.empty())
        return std::nullopt;
    return sound;
}

} // namespace lumble
