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

private:
    void show(const LibraryCheck& check);
    void drawPictures(QTreeWidgetItem* group);

    std::filesystem::path words_;
};

} // namespace lumble
