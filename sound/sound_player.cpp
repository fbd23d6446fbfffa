#include "sound/sound_player.h"

#include "sound/batch_scheduling.h"
#include "sound/canberra_context.h"
#include "sound/wav.h"

#include <canberra.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

namespace lumble {

namespace {

// The XDG sound naming's bell for the window system; themes without it fall
// back to their plain "bell".
constexpr const char* bellEvent = "bell-window-system";
// The one sound that a new voice or a stop cancels; the bells play as 0.
constexpr std::uint32_t voiceId = 1;

// A voice as a WAV file in memory that libcanberra opens by name and streams
// from its start, as it streams a theme's sound: nothing touches the disk.
class VoiceFile {
public:
    explicit VoiceFile(const Pcm& pcm) : fd_(memfd_create("lumble voice", MFD_CLOEXEC))
    {
        const std::vector<std::uint8_t> bytes = wavBytes(pcm);
        std::size_t written = 0;
        while (fd_ >= 0 && written < bytes.size()) {
            const ssize_t count = ::write(fd_, bytes.data() + written, bytes.size() - written);
            if (count <= 0) {
                ::close(fd_);
                fd_ = -1;
            }
            written += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
    }
    ~VoiceFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    VoiceFile(const VoiceFile&) = delete;
    VoiceFile& operator=(const VoiceFile&) = delete;

    bool written() const { return fd_ >= 0; }
    std::string name() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

// Whether a failed play means the context itself is gone (the sound server
// went away or restarted, the driver is missing). Any other failure is of the
// one sound: a bell missing from the theme, a voice the server refuses.
bool contextLost(int error)
{
    switch (error) {
    case CA_ERROR_DISCONNECTED:
    case CA_ERROR_STATE:
    case CA_ERROR_NODRIVER:
    case CA_ERROR_DESTROYED:
    case CA_ERROR_FORKED:
        return true;
    default:
        return false;
    }
}

// The player's context, opened on first need and again once it is lost, so
// that a sound server started or restarted later is found at the next sound.
// A sound that fails alone leaves it open: closing it would cut what plays.
class Loudspeaker {
public:
    bool ringBell() { return play(0, CA_PROP_EVENT_ID, bellEvent); }
    // Keeps `voice` open for as long as it may be playing.
    void playVoice(std::unique_ptr<VoiceFile> voice)
    {
        stopVoice();
        voice_ = std::move(voice);
        if (voice_ && voice_->written())
            play(voiceId, CA_PROP_MEDIA_FILENAME, voice_->name().c_str(), CA_PROP_CANBERRA_CACHE_CONTROL,
                 "never");
    }
    void stopVoice()
    {
        if (context_)
            ca_context_cancel(context_.get(), voiceId);
        voice_.reset();
    }

private:
    template <typename... Properties> bool play(std::uint32_t id, Properties... properties)
    {
        if (!context_)
            open();
        if (!context_)
            return false;
        const int result = ca_context_play(context_.get(), id, properties..., nullptr);
        if (result >= 0)
            return true;
        if (contextLost(result))
            context_.reset();
        return false;
    }
    void open()
    {
        context_ = openCanberraContext();
        // The bell waits in the sound server's sample cache, so each beep is one
        // short request; ALSA has no cache and reads it from the theme each time.
        if (context_)
            ca_context_cache(context_.get(), CA_PROP_EVENT_ID, bellEvent, nullptr);
    }

    CanberraContext context_;
    std::unique_ptr<VoiceFile> voice_;
};

} // namespace

SoundPlayer::SoundPlayer(std::function<void()> bellUnheard)
    : bellUnheard_(std::move(bellUnheard)), player_([this](std::stop_token stop) { run(stop); })
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::ringBell()
{
    {
        std::lock_guard lock(mutex_);
        bellAsked_ = true;
    }
    requested_.notify_one();
}

void SoundPlayer::playVoice(std::shared_ptr<const Pcm> voice)
{
    ask(std::move(voice));
}

void SoundPlayer::stopVoice()
{
    ask(nullptr);
}

void SoundPlayer::ask(std::shared_ptr<const Pcm> voice)
{
    {
        std::lock_guard lock(mutex_);
        nextVoice_ = std::move(voice);
    }
    requested_.notify_one();
}

void SoundPlayer::run(std::stop_token stop)
{
    scheduleAsBatch();
    Loudspeaker loudspeaker;
    std::unique_lock lock(mutex_);
    // Bells asked for before the stop are still played, or reported unheard.
    while (requested_.wait(lock, stop, [this] { return bellAsked_ || nextVoice_; })) {
        // Bells that piled up while this thread was busy ring as one: a child
        // hammering keys hears a bell, not a burst of them.
        const bool bell = std::exchange(bellAsked_, false);
        const auto voice = std::exchange(nextVoice_, std::nullopt);
        lock.unlock();
        if (voice && *voice && !stop.stop_requested())
            loudspeaker.playVoice(std::make_unique<VoiceFile>(**voice));
        else if (voice)
            loudspeaker.stopVoice();
        if (bell && !loudspeaker.ringBell())
            bellUnheard_();
        lock.lock();
    }
    loudspeaker.stopVoice();
}

} // namespace lumble
