#pragma once

#include "platform/pcm.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lumble {

class AudioInput;

// The desktop's microphone as the window uses it, its problems told in the
// adult's language. What records is opened from its plugin at the first
// question asked of it, never as the window starts.
class Microphone : public QObject {
    Q_OBJECT

public:
    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    // Why nothing can be recorded, for the adult; empty when a microphone is there.
    QString problem();

    // Starts recording; why it cannot, or empty.
    QString start();
    bool recording() const;
    // Stops, and gives what was recorded, in one channel.
    Pcm stop();

signals:
    // The recording ended by itself: it reached the longest a voice is played,
    // or the microphone went (`problem` says so). Take it with stop().
    void ended(const QString& problem);

private:
    // What records, opened at the first call; null with `loadProblem_` told why.
    AudioInput* input();

    std::unique_ptr<AudioInput> input_;
    QString loadProblem_;
};

} // namespace lumble
