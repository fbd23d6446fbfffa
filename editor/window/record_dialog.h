#pragma once

#include "platform/pcm.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace lumble {

class DesktopSound;
class Microphone;

// Records the adult saying a saved word: Record and Stop, Hear, then Keep;
// Cancel leaves the word's voice as it was.
class RecordDialog : public QDialog {
    Q_OBJECT

public:
    RecordDialog(const QString& phrase, QWidget* parent = nullptr);
    ~RecordDialog() override;

    // The recording to keep, as the game plays it; null until speech was heard.
    std::shared_ptr<const Pcm> recorded() const { return recorded_; }

private:
    void toggleRecording();
    // Ends the recording under way and keeps it, if the word was heard in it.
    void stopRecording(const QString& problem = {});
    void hear();
    void say(const QString& message, bool problem);

    QString phrase_;
    QLabel* message_;
    QPushButton* record_;
    QPushButton* hear_;
    QPushButton* keep_;
    Microphone* microphone_;
    std::unique_ptr<DesktopSound> sound_;
    std::shared_ptr<const Pcm> recorded_;
};

} // namespace lumble
