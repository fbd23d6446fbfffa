#include "platform/audio/voice_player.h"

#include "platform/audio/loudness.h"
#include "platform/audio/recording_decoder.h"
#include "platform/audio/sound_context.h"
#include "platform/audio/wav.h"

#include <canberra.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

namespace lumble {

namespace {

// The one sound of this context that say() and stop() cancel.
constexpr std::uint32_t voiceId = 1;

// A sound as a WAV file in memory that libcanberra opens by name and streams
// from its start, as it streams a theme's sound: nothing touches the disk.
class SoundFile {
public:
    explicit SoundFile(const Pcm& pcm) : fd_(memfd_create("lumble voice", MFD_CLOEXEC))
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
    ~SoundFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool written() const { return fd_ >= 0; }
    std::string name() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

} // namespace

VoicePlayer::VoicePlayer(SpeechSynthesizer* speech, std::function<void(const std::string&)> problem)
    : speech_(speech), problem_(std::move(problem)), player_([this](std::stop_token stop) { run(stop); })
{
}

VoicePlayer::~VoicePlayer() = default;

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
    }
    requested_.notify_one();
}

void VoicePlayer::run(std::stop_token stop)
{
    // Decoding a voice must not take the processor from the thread handling a key.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    // A context of the voices' own, so that cancelling a voice never cuts the bell.
    SoundContext context = openSoundContext();
    if (speech_)
        speech_->prepare();
    std::set<std::filesystem::path> reported;
    // The last voice said and its sound, kept for a press that says it again.
    std::optional<Voice> last;
    std::unique_ptr<SoundFile> sound;
    const auto soundOf = [&](const Voice& voice) -> std::unique_ptr<SoundFile> {
        std::optional<Pcm> pcm;
        if (const auto* recording = std::get_if<Recording>(&voice)) {
            DecodedRecording decoded = decodeRecordingFile(recording->file);
            if (!decoded.problem.empty() && reported.insert(recording->file).second)
                problem_("recording not played (" + decoded.problem + "): " + recording->file.string());
            pcm = std::move(decoded.pcm);
        } else if (speech_) {
            pcm = speech_->synthesize(std::get<Speech>(voice));
        }
        if (!pcm || pcm->samples.empty() || pcm->sampleRate <= 0 || !loudness(*pcm))
            return nullptr;
        normaliseLoudness(*pcm);
        auto file = std::make_unique<SoundFile>(*pcm);
        return file->written() ? std::move(file) : nullptr;
    };

    unsigned handled = 0;
    std::unique_lock lock(mutex_);
    while (requested_.wait(lock, stop, [&] { return asked_ != handled; })) {
        handled = asked_;
        const std::optional<Voice> voice = std::exchange(next_, std::nullopt);
        lock.unlock();
        if (context)
            ca_context_cancel(context.get(), voiceId);
        if (voice && last != voice) {
            sound = soundOf(*voice);
            last = voice;
        }
        lock.lock();
        // A voice asked for while this one was being made replaces it unheard.
        if (!voice || !sound || asked_ != handled)
            continue;
        lock.unlock();
        if (!context)
            context = openSoundContext();
        if (context && ca_context_play(context.get(), voiceId, CA_PROP_MEDIA_FILENAME, sound->name().c_str(),
                                       CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) < 0)
            context.reset(); // a sound server started later is found at the next voice
        lock.lock();
    }
    if (context)
        ca_context_cancel(context.get(), voiceId);
}

} // namespace lumble
