#include "editor/window/microphone.h"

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

Microphone::Microphone(QObject* parent) : QObject(parent) {}

Microphone::~Microphone() = default;

QString Microphone::problem()
{
    if (microphoneDevice().isNull())
        return tr("no microphone found, or no sound server running");
    return {};
}

QString Microphone::start()
{
    stop();
    const QAudioDevice device = microphoneDevice();
    if (device.isNull())
        return problem();
    format_ = formatFor(device);
    if (!format_.isValid())
        return tr("the microphone offers no sound format to record in");
    recorded_ = Pcm{format_.sampleRate(), {}};
    pending_.clear();
    endTold_ = false;
    ++takes_;
    source_ = std::make_unique<QAudioSource>(device, format_);
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
        source_.reset();
        input_ = nullptr;
        return tr("the microphone cannot be opened");
    }
    connect(input_, &QIODevice::readyRead, this, &Microphone::take);
    connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError)
            end(tr("the microphone stopped recording"));
    });
    return {};
}

void Microphone::end(const QString& problem)
{
    if (std::exchange(endTold_, true))
        return;
    // Told once the source's own signal has returned: the listener deletes the source.
    QMetaObject::invokeMethod(
        this,
        [this, problem, started = takes_] {
            if (source_ && started == takes_)
                emit ended(problem);
        },
        Qt::QueuedConnection);
}

void Microphone::take()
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
        end({});
    }
}

Pcm Microphone::stop()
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
