#pragma once

#include "platform/pcm.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSource;
class QIODevice;

namespace lumble {

// The desktop's microphone, through Qt's QAudioSource: QMediaRecorder lost
// the recording on Debian 12 and could not write it on Debian 13.
class Microphone : public QObject {
    Q_OBJECT

public:
    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    // Why nothing can be recorded, for the adult; empty when a microphone is there.
    static QString problem();

    // Starts recording; why it cannot, or empty.
    QString start();
    bool recording() const { return source_ != nullptr; }
    // Stops, and gives what was recorded, in one channel.
    Pcm stop();

signals:
    // The recording ended by itself: it reached the longest a voice is played,
    // or the microphone went (`problem` says so). Take it with stop().
    void ended(const QString& problem);

private:
    void take();
    void end(const QString& problem);

    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    QAudioFormat format_;
    Pcm recorded_;
    // The bytes of a frame not yet whole.
    QByteArray pending_;
    bool endTold_ = false;
    // Counts the recordings started, so that the end of one is never told of the next.
    int takes_ = 0;
};

} // namespace lumble
