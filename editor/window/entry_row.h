#pragma once

#include "editor/entry.h"
#include "editor/picture_finder.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace lumble {

// Whose voice says an entry, as its row shows it.
struct RowVoice {
    // Why the microphone cannot record, for the adult; empty when it can.
    QString microphoneProblem;
    bool recording = false;
    // The length of the adult's recording, as the game plays it; nothing: the computer voice.
    std::optional<double> recordedSeconds;
};

// One typed entry as it will be played: its picture, phrase and word, the
// other pictures one click away, or why it cannot be an entry. A picture
// file dropped on it, or pasted into it, becomes its picture.
class EntryRow : public QWidget {
    Q_OBJECT

public:
    EntryRow(const Entry& entry, const std::vector<FoundPicture>& candidates,
             const std::optional<FoundPicture>& chosen, const RowVoice& voice, QWidget* parent = nullptr);
    // A line that is no entry: the reason, which quotes it.
    explicit EntryRow(const QString& problem, QWidget* parent = nullptr);

    const std::optional<FoundPicture>& chosen() const { return chosen_; }
    void showVoice(const RowVoice& voice);

signals:
    // The adult chose another picture, or a file of their own.
    void chosenChanged(const FoundPicture& picture);
    // The adult asks to hear the entry said.
    void hearAsked(const Entry& entry);
    // The adult starts, or stops, recording the entry.
    void recordAsked(const Entry& entry);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const FoundPicture& picture);
    void chooseFile(const QString& file);
    void chooseOwnPicture();
    void showChosen();

    Entry entry_;
    std::optional<FoundPicture> chosen_;
    QLabel* picture_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* record_ = nullptr;
    RowVoice voice_;
    // The found pictures' buttons, the chosen one pressed in.
    std::vector<std::pair<QToolButton*, FoundPicture>> candidates_;
};

} // namespace lumble
