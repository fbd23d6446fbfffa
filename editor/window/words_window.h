#pragma once

#include <QMainWindow>

#include <filesystem>

namespace lumble {

class NewListForm;
class PictureFinders;

// The adult's window: the library at a glance beside a new list, the children
// who choose themselves when the game starts, and each child's progress.
class WordsWindow : public QMainWindow {
    Q_OBJECT

public:
    WordsWindow(const std::filesystem::path& library, PictureFinders& pictures);

protected:
    // Typed words are never lost without asking.
    void closeEvent(QCloseEvent* event) override;

private:
    NewListForm* form_;
};

} // namespace lumble
