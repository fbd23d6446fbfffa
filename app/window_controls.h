#pragma once

#include "platform/window.h"

#include <array>

class PlayersPage;
class QComboBox;
class QPoint;
class QStackedWidget;
class QWidget;

// The game's Window over real widgets: makes the controls on a window as they
// are designed, then carries out what the game asks of them. Rectangles are in
// window coordinates; the controls on the pages are placed through the panel.
class WindowControls : public lumble::Window {
public:
    explicit WindowControls(QWidget* window);

    QWidget* widget(lumble::Control control) const { return widgets_[static_cast<std::size_t>(control)]; }
    PlayersPage* playersPage() const { return playersPage_; }

    lumble::Rect geometry(lumble::Control control) const override;
    void setGeometry(lumble::Control control, lumble::Rect rect) override;
    void setVisible(lumble::Control control, bool visible) override;
    void setText(lumble::Control control, const std::string& text) override;
    void setTextColour(lumble::Control control, lumble::Colour colour) override;
    void setPage(lumble::Page page) override;
    void addWordListRow(const std::string& text) override;
    void clearWordListRows() override;
    void selectWordListRow(int row) override;
    std::optional<std::string> selectedWordListText() const override;
    bool isHandwritingChecked() const override;
    bool showWordPicture(lumble::Picture* picture, lumble::Size size) override;
    void setPlayersHeading(const std::string& text, lumble::Rect rect, int fontPixels) override;
    void addPlayerButton(const std::string& name, lumble::Rect rect, int pictureSide,
                         int fontPixels) override;
    bool showPlayerPicture(std::size_t index, lumble::Picture* picture) override;

private:
    QStackedWidget* panel() const;
    QComboBox* wordLists() const;
    QPoint panelOffset(lumble::Control control) const;

    std::array<QWidget*, lumble::controlCount> widgets_{};
    PlayersPage* playersPage_;
};
