#pragma once

#include "editor/microphone/audio_input.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioSource;
class QIODevice;

namespace lumble {

// The desktop's microphone, through Qt's QAudioSource: QMediaRecorder lost
// the recording on Debian 12 and could not write it on Debian 13.
class QtAudioInput : public QObject, public AudioInput {
    Q_OBJECT

public:
    QtAudioInput();
    ~QtAudioInput() override;

    Problem available() override;
    Problem start(std::function<void(Problem)> ended) override;
    bool recording() const override { return source_ != nullptr; }
    Pcm stop() override;

private:
    void take();
    void end(Problem problem);

    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    QAudioFormat format_;
    Pcm recorded_;
    // The bytes of a frame not yet whole.
    QByteArray pending_;
    std::function<void(Problem)> ended_;
    bool endTold_ = false;
    // Counts the recordings started, so that the end of one is never told of the next.
    int takes_ = 0;
};

} // namespace lumble
