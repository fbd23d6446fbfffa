#pragma once

#include <QWidget>

#include <vector>

class PlayerButton;
class QLabel;
class QPixmap;

// "Who is playing?": the question and a button per child, over the whole
// window. The arrow keys move between the buttons as they lie in their grid.
class PlayersPage : public QWidget {
    Q_OBJECT
public:
    explicit PlayersPage(QWidget* window);

    void setHeading(const QString& text, QRect rect, int fontPixels);
    void addButton(const QString& name, QRect rect, int pictureSide, int fontPixels);
    void setPicture(std::size_t index, QPixmap picture);
    int pictureSide(std::size_t index) const;
    // Gives the keyboard to the first button, for the arrow keys and Return.
    void takeFocus();

signals:
    void playerChosen(int index);
    // The child came to the button at `index`: pressed it, or moved there by the arrows or Tab.
    void playerReached(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int columns() const;

    QLabel* heading_;
    std::vector<PlayerButton*> buttons_;
};
