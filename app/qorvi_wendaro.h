#pragma once

#include "app/window_controls.h"
#include "game/game.h"

#include <QMainWindow>

// The main window: owns the controls and the game, and translates presses and
// key presses into the game's handlers. Every control's object name is its
// name in the game.
class qorviWendaro : public QMainWindow {
    Q_OBJECT
public:
    explicit qorviWendaro(const lumble::GameServices& services);
    ~qorviWendaro() override;

    // Covers the main screen, also where no window manager would do it.
    void showOnMainScreen();

    lumble::Game& game() { return game_; }
    WindowControls& controls() { return controls_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Sees the key presses of the whole program, popups included.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWindowSettings();
    void connectPresses();
    void showPlayerPictures();
    void typeText(const QString& text);

    WindowControls controls_;
    lumble::Game game_;
    bool playerPicturesBegun_ = false;
};
