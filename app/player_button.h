#pragma once

#include "app/phrase_fit.h"

#include <QAbstractButton>
#include <QPixmap>

// How a child's name is written under their picture on a button `buttonWidth`
// wide: on one line where it fits at a size a child reads, else over two,
// which take a line from the picture.
struct PlayerNameFit {
    PhraseFit fit;
    int lines = 1;
    int flags = 0; // for QPainter::drawText
};
PlayerNameFit fitPlayerName(const QString& name, int buttonWidth, int fontPixels);

// One child's button on the players page: their picture with their name
// under it, which is also its accessible name. Only a press or Return
// chooses: every other key goes on to the window, as on the other pages.
class PlayerButton : public QAbstractButton {
    Q_OBJECT
public:
    PlayerButton(const QString& name, int pictureSide, int fontPixels, QWidget* parent);

    // Empty until set: the page shows its names first, and the pictures as they are decoded.
    void setPicture(QPixmap picture);
    int pictureSide() const { return pictureSide_; }

signals:
    // Pressed, or given the keyboard by Tab: the child has come to this button.
    void reached();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    int pictureSide_;
    int fontPixels_;
};
