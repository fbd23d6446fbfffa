#pragma once

#include "check/library_check.h"

#include <QTreeWidget>

#include <filesystem>

namespace lumble {

// The library at a glance: its lists, groups and word items, each item with
// its picture, phrase and word, and what lumble-check finds next to what it
// concerns. Checked off the UI thread; pictures drawn as a group is opened.
class LibraryTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit LibraryTree(std::filesystem::path words, QWidget* parent = nullptr);

    // Checks the library again, after a list was added.
    void refresh();

    // The adult's edits of the list, group or word chosen, each asked for
    // first and written as the game reads names.
    void renameChosen();
    void changeChosenEntry();
    void changeChosenPicture();
    void recordChosen();
    void useComputerVoice();
    void removeChosen();

signals:
    // What the chosen row allows: a list or group renamed, a word removed, its
    // picture changed, its recordings removed when it has any, and the word
    // changed when one line can say it.
    void choiceChanged(bool folderChosen, bool wordChosen, bool wordTypable, bool wordRecorded);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void show(const LibraryCheck& check);
    void drawPictures(QTreeWidgetItem* group);
    void edited(const std::string& problem);

    std::filesystem::path words_;
};

} // namespace lumble
