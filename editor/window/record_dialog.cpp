/*
 * Records one phrase through a Microphone, toggling between Record and Stop on the same button,
 * then lets the adult hear and keep the take. recorded_ holds the last take in which speech was
 * heard; a later silent take leaves it in place, so Hear and Keep stay on it. The DesktopSound
 * used for Hear is made on first use. Keep accepts the dialog, and the caller then reads
 * recorded().
 */
#include "editor/window/record_dialog.h"

#include "app/desktop_sound.h"
#include "editor/window/microphone.h"
#include "editor/window/own_voice.h"
#include "system/program_folder.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumble {

RecordDialog::RecordDialog(const QString& phrase, QWidget* parent)
    : QDialog(parent), phrase_(phrase), message_(new QLabel(this)),
      record_(new QPushButton(tr("&Record"), this)), hear_(new QPushButton(tr("&Hear"), this)),
      keep_(new QPushButton(tr("&Keep"), this)), microphone_(new Microphone(this))
{
    setWindowTitle(tr("Record \"%1\"").arg(phrase));
    message_->setWordWrap(true);
    message_->setAccessibleDescription(tr("Message"));
    record_->setAccessibleName(tr("Record \"%1\"").arg(phrase));
    hear_->setAccessibleName(tr("Hear the recording of \"%1\"").arg(phrase));
    keep_->setAccessibleName(tr("Keep the recording of \"%1\"").arg(phrase));
    // Hear and Keep wait for a take with speech in it.
    hear_->setEnabled(false);
    keep_->setEnabled(false);
    auto* takes = new QHBoxLayout;
    takes->addWidget(record_);
    takes->addWidget(hear_);
    takes->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(keep_, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addLayout(takes);
    layout->addWidget(buttons);
    connect(record_, &QPushButton::clicked, this, &RecordDialog::toggleRecording);
    connect(hear_, &QPushButton::clicked, this, &RecordDialog::hear);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // When the microphone ends by itself, the same stop path runs, so the buttons and message
    // match a stop pressed by hand.
    connect(microphone_, &Microphone::ended, this, &RecordDialog::stopRecording);
    // Keep must never be the default of a Return meant for Record or Stop.
    record_->setDefault(true);
    // A microphone that cannot be used leaves Record disabled for the dialog's whole life.
    if (const QString problem = microphone_->problem(); !problem.isEmpty()) {
        record_->setEnabled(false);
        say(tr("Cannot record: %1.").arg(problem), true);
    } else {
        say(tr("Press Record, say \"%1\", then press Stop.").arg(phrase), false);
    }
}

// Defined here, where DesktopSound is a complete type, which the unique_ptr's deleter needs.
RecordDialog::~RecordDialog() = default;

void RecordDialog::toggleRecording()
{
    if (microphone_->recording())
        return stopRecording();
    // Playback of an earlier take stops before a new recording starts.
    if (sound_)
        sound_->stopVoice();
    if (const QString problem = microphone_->start(); !problem.isEmpty())
        return say(tr("Cannot record: %1.").arg(problem), true);
    record_->setText(tr("&Stop"));
    record_->setAccessibleName(tr("Stop recording \"%1\"").arg(phrase_));
    say(tr("Recording \"%1\": say the word, then press Stop.").arg(phrase_), false);
}

void RecordDialog::stopRecording(const QString& problem)
{
    // Doing nothing when idle lets hear() call this unconditionally and ignores a second end.
    if (!microphone_->recording())
        return;
    // ownVoice gives nothing when no speech is found in the samples, which chooses the "Nothing
    // was heard" message below.
    auto voice = ownVoice(microphone_->stop());
    record_->setText(tr("&Record again"));
    record_->setAccessibleName(tr("Record \"%1\" again").arg(phrase_));
    if (!problem.isEmpty())
        say(tr("Cannot record: %1.").arg(problem), true);
    else if (!voice)
        say(tr("Nothing was heard in the recording of \"%1\": record it again, nearer the microphone.")
                .arg(phrase_),
            true);
    else
        say(tr("Recorded \"%1\": press Hear to listen to it, or Keep.").arg(phrase_), false);
    // A take without speech does not replace an earlier good one.
    if (voice)
        recorded_ = std::make_shared<const Pcm>(std::move(*voice));
    hear_->setEnabled(recorded_ != nullptr);
    keep_->setEnabled(recorded_ != nullptr);
}

void RecordDialog::hear()
{
    // Hear during a recording ends it: the adult wants to hear what was said.
    stopRecording();
    if (!recorded_)
        return;
    // The player is made only when the adult first listens.
    if (!sound_)
        sound_ = std::make_unique<DesktopSound>(programFolder());
    sound_->play(recorded_);
}

void RecordDialog::say(const QString& message, bool problem)
{
    message_->setText(message);
    message_->setStyleSheet(problem ? QStringLiteral("color: #b00020") : QString());
}

} // namespace lumble
