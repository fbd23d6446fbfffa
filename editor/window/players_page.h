#pragma once

#include "editor/picture_finder.h"

#include <QWidget>

#include <filesystem>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumble {

class PictureFinders;

// The children who choose themselves on the game's first page: each with the
// picture they recognise, added with a picture found by a word or the adult's
// own photo, renamed, removed. Their results are never touched here.
class PlayersPage : public QWidget {
    Q_OBJECT

public:
    PlayersPage(std::filesystem::path library, PictureFinders& pictures, QWidget* parent = nullptr);

private:
    void showPlayers();
    void findPicture();
    void chooseOwnPhoto();
    void showPicture();
    void add();
    void renameChosen();
    void removeChosen();
    void say(const QString& message, bool problem);

    std::filesystem::path library_;
    PictureFinders& pictures_;
    QListWidget* players_;
    QLineEdit* name_;
    QLineEdit* word_;
    QLabel* picture_;
    QPushButton* rename_;
    QPushButton* remove_;
    QLabel* status_;
    std::optional<FoundPicture> chosen_;
};

} // namespace lumble
