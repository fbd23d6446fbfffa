#pragma once

#include "editor/entry.h"
#include "editor/picture_finder.h"

#include <QWidget>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace lumble {

class DesktopSound;
class EntryRow;
class Microphone;
class PictureFinders;
struct Pcm;
struct RowVoice;

// A new word list from typed words: its name, its language, its entries one a
// line, each shown at once with its picture; Save writes it into the library
// as lumble-words --make-list would.
class NewListForm : public QWidget {
    Q_OBJECT

public:
    NewListForm(std::filesystem::path library, PictureFinders& pictures, QWidget* parent = nullptr);
    ~NewListForm() override;

    void save();
    // Entries typed since the last list was saved.
    bool unsaved() const;

signals:
    // A list of that name is now in the library.
    void saved(const QString& name);

private:
    // Shows the entries at once when a line was ended or text pasted, else after a pause in the typing.
    void followTyping(int position, int removed, int added);
    void showEntries();
    void say(const QString& message, bool problem);
    bool askToLeaveOut(const std::vector<std::string>& words);
    void hear(const Entry& entry);
    void record(const Entry& entry);
    // Ends the recording under way and keeps it, if the word was heard in it.
    void stopRecording(const QString& problem = {});
    RowVoice voiceOf(const std::string& key) const;
    DesktopSound& sound();

    std::filesystem::path library_;
    PictureFinders& pictures_;
    QLineEdit* name_;
    QComboBox* language_;
    QPlainTextEdit* typed_;
    QVBoxLayout* rows_;
    QLabel* status_;
    QPushButton* save_;
    QTimer* typing_;
    // What Save writes: the entries shown, with their rows, and what the
    // adult chose for each, kept while they type on.
    std::vector<std::pair<Entry, EntryRow*>> entries_;
    int refused_ = 0;
    bool finding_ = false;
    std::map<std::string, FoundPicture> chosen_;
    // The adult's recordings as the game plays them, kept like the pictures
    // chosen; and the entry being recorded, if one is.
    std::map<std::string, std::shared_ptr<const Pcm>> recordings_;
    std::optional<std::string> recording_;
    Microphone* microphone_;
    // Why nothing can be recorded, asked once each time the rows are shown: a
    // microphone plugged in is found at the next word typed.
    QString microphoneProblem_;
    // The computer voice, started at the first word heard.
    std::unique_ptr<DesktopSound> sound_;
};

} // namespace lumble
