#pragma once

#include <QAbstractButton>
#include <QPixmap>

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
