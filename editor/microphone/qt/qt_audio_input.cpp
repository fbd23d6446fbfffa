#include "editor/microphone/qt/qt_audio_input.h"

#include "platform/voice.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <utility>

namespace lumble {

namespace {

// What a voice is played at: the recording needs no resampling.
constexpr int recordingRate = 48000;

// PulseAudio's source of what the loudspeakers play: recording it would take
// the computer's own sound, not the adult's voice.
bool isMonitor(const QAudioDevice& device)
{
    return device.id().endsWith(".monitor");
}

// The desktop's microphone: the default input, else any that is no monitor
// (one just plugged in, before the sound server makes it the default).
QAudioDevice microphoneDevice()
{
    if (const QAudioDevice device = QMediaDevices::defaultAudioInput();
        !device.isNull() && !isMonitor(device))
        return device;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (!isMonitor(device))
            return device;
    return {};
}

QAudioFormat formatFor(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleRate(recordingRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

} // namespace

QtAudioInput::QtAudioInput() = default;

QtAudioInput::~QtAudioInput() = default;

AudioInput::Problem QtAudioInput::available()
{
    return microphoneDevice().isNull() ? Problem::noMicrophone : Problem::none;
}

AudioInput::Problem QtAudioInput::start(std::function<void(Problem)> ended)
{
    stop();
    const QAudioDevice device = microphoneDevice();
    if (device.isNull())
        return Problem::noMicrophone;
    format_ = formatFor(device);
    if (!format_.isValid())
        return Problem::noFormat;
    recorded_ = Pcm{format_.sampleRate(), {}};
    pending_.clear();
    ended_ = std::move(ended);
    endTold_ = false;
    ++takes_;
    source_ = std::make_unique<QAudioSource>(device, format_);
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
        source_.reset();
        input_ = nullptr;
        return Problem::cannotOpen;
    }
    connect(input_, &QIODevice::readyRead, this, &QtAudioInput::take);
    connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError)
            end(Problem::stopped);
    });
    return Problem::none;
}

void QtAudioInput::end(Problem problem)
{
    if (std::exchange(endTold_, true))
        return;
    // Told once the source's own signal has returned: the listener stops the source.
    QMetaObject::invokeMethod(
        this,
        [this, problem, started = takes_] {
            if (source_ && started == takes_ && ended_)
                ended_(problem);
        },
        Qt::QueuedConnection);
}

void QtAudioInput::take()
{
    // Read whole: Qt 6.4's PulseAudio source tells no bytes available.
    pending_ += input_->readAll();
    const int frameBytes = format_.bytesPerFrame();
    const int channels = format_.channelCount();
    qsizetype frame = 0;
    for (; frame + frameBytes <= pending_.size(); frame += frameBytes) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += format_.normalizedSampleValue(pending_.constData() + frame +
                                                 channel * format_.bytesPerSample());
        recorded_.samples.push_back(sum / static_cast<float>(channels));
    }
    pending_.remove(0, frame);
    // The game plays no more of a recording than this.
    const std::size_t longest =
        std::size_t{longestVoiceSeconds} * static_cast<std::size_t>(recorded_.sampleRate);
    if (recorded_.samples.size() >= longest) {
        recorded_.samples.resize(longest);
        end(Problem::none);
    }
}

Pcm QtAudioInput::stop()
{
    if (source_) {
        take();
        source_->stop();
        source_.reset();
        input_ = nullptr;
    }
    endTold_ = true;
    return std::exchange(recorded_, Pcm{});
}

} // namespace lumble
