/*
 * Builds every designed control as a real widget and carries out the game's requests on them. The
 * constructor walks the control designs in order, parenting each control to the window or to one
 * page of the stacked panel, and stores it at its control's number, so widget() answers by enum.
 * Geometry passes between window coordinates and a page's own coordinates through panelOffset,
 * from which the panel itself is exempt. The players' page stands apart from the panel, over the
 * whole window, and setPage shows exactly one of the two.
 */
#include "app/window_controls.h"

#include "app/control_widget.h"
#include "app/players_page.h"
#include "desktop/qt_text.h"
#include "pictures/qt_image.h"
#include "pictures/word_picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using lumble::Control;
using lumble::Rect;

WindowControls::WindowControls(QWidget* window)
{
    for (const auto& design : lumble::controlDesigns) {
        // The panel comes first and is the parent of every later control.
        QWidget* parent = design.page ? panel()->widget(static_cast<int>(*design.page)) : window;
        widgets_[static_cast<std::size_t>(design.control)] = makeControlWidget(design, parent);
        // setGeometry reads the panel's position for every control but the panel, so the panel's
        // own rectangle must already be set before any control on a page is placed.
        setGeometry(design.control, design.rect);
    }
    // Made after all the designed controls and hidden until setPage asks for it.
    playersPage_ = new PlayersPage(window);
    playersPage_->hide();
}

QStackedWidget* WindowControls::panel() const
{
    return static_cast<QStackedWidget*>(widget(Control::pnlWordFlash));
}

QComboBox* WindowControls::wordLists() const
{
    return static_cast<QComboBox*>(widget(Control::ddlWordLists));
}

QPoint WindowControls::panelOffset(Control control) const
{
    // The panel is placed in window coordinates and the controls on its pages relative to it; with
    // the panel at (140, 112), a control at window (200, 150) is set at (60, 38).
    return control == Control::pnlWordFlash ? QPoint() : panel()->pos();
}

Rect WindowControls::geometry(Control control) const
{
    // Translating by the offset turns the local rectangle back into window coordinates, the
    // inverse of setGeometry.
    const QRect rect = widget(control)->geometry().translated(panelOffset(control));
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void WindowControls::setGeometry(Control control, Rect rect)
{
    const QPoint offset = panelOffset(control);
    widget(control)->setGeometry(rect.left - offset.x(), rect.top - offset.y(), rect.width, rect.height);
}

void WindowControls::setVisible(Control control, bool visible)
{
    widget(control)->setVisible(visible);
}

void WindowControls::setText(Control control, const std::string& text)
{
    QWidget* shown = widget(control);
    // Only labels and buttons take text; a control of any other kind is left as it is.
    if (auto* label = qobject_cast<QLabel*>(shown))
        label->setText(lumble::toQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(shown))
        button->setText(lumble::toQString(text));
}

void WindowControls::setTextColour(Control control, lumble::Colour colour)
{
    ::setTextColour(widget(control), colour);
}

void WindowControls::setPage(lumble::Page page)
{
    const bool players = page == lumble::Page::players;
    playersPage_->setVisible(players);
    panel()->setVisible(!players);
    if (players) {
        // Raised above the window's other children so it covers them, then given the keyboard for
        // the arrows and Return.
        playersPage_->raise();
        playersPage_->takeFocus();
        return;
    }
    // Typed letters go to the window again, not to a hidden player's button.
    if (playersPage_->hasFocus() || playersPage_->isAncestorOf(QApplication::focusWidget()))
        panel()->window()->setFocus();
    // The same page-to-index mapping the constructor used when it placed the controls.
    panel()->setCurrentIndex(static_cast<int>(page));
}

void WindowControls::addWordListRow(const std::string& text)
{
    wordLists()->addItem(lumble::toQString(text));
}

void WindowControls::clearWordListRows()
{
    wordLists()->clear();
}

void WindowControls::selectWordListRow(int row)
{
    wordLists()->setCurrentIndex(row);
}

std::optional<std::string> WindowControls::selectedWordListText() const
{
    // With no row selected, as after clearWordListRows, the answer is empty rather than a text.
    if (wordLists()->currentIndex() < 0)
        return std::nullopt;
    return lumble::fromQString(wordLists()->currentText());
}

bool WindowControls::isHandwritingChecked() const
{
    return static_cast<QCheckBox*>(widget(Control::chkboxHandwritingLetters))->isChecked();
}

bool WindowControls::showWordPicture(lumble::Picture* picture, lumble::Size size)
{
    auto* well = static_cast<QLabel*>(widget(Control::WordDisplay));
    // Rendered at the label's device pixel ratio; a null picture and a failed render both leave a
    // null image.
    QImage image = picture ? lumble::toQImage(picture->render(size, well->devicePixelRatioF())) : QImage();
    const bool decoded = !image.isNull();
    // The placeholder fills the well instead, and the false result tells the game the picture did
    // not decode.
    if (!decoded)
        image = lumble::placeholderPicture(size);
    well->setPixmap(QPixmap::fromImage(std::move(image)));
    return decoded;
}

void WindowControls::setPlayersHeading(const std::string& text, Rect rect, int fontPixels)
{
    playersPage_->setHeading(lumble::toQString(text), QRect(rect.left, rect.top, rect.width, rect.height),
                             fontPixels);
}

void WindowControls::addPlayerButton(const std::string& name, Rect rect, int pictureSide, int fontPixels)
{
    playersPage_->addButton(lumble::toQString(name), QRect(rect.left, rect.top, rect.width, rect.height),
                            pictureSide, fontPixels);
}

bool WindowControls::showPlayerPicture(std::size_t index, lumble::Picture* picture)
{
    const int side = playersPage_->pictureSide(index);
    // The whole picture in the square, larger or smaller as it needs.
    QSize fitted(side, side);
    // A picture with no known size keeps the whole square; otherwise it is scaled to fit, so 6000
    // × 4000 in a 300 square becomes 300 × 200.
    if (picture && picture->size().width > 0 && picture->size().height > 0)
        fitted = QSize(picture->size().width, picture->size().height).scaled(fitted, Qt::KeepAspectRatio);
    // A very thin picture can scale to zero in one direction (6000 × 1 in a 300 square gives 300 ×
    // 0), so each side is kept at least one pixel.
    const lumble::Size size{std::max(fitted.width(), 1), std::max(fitted.height(), 1)};
    const double ratio = playersPage_->devicePixelRatioF();
    QImage image = picture ? lumble::toQImage(picture->render(size, ratio)) : QImage();
    const bool decoded = !image.isNull();
    if (!decoded)
        image = lumble::placeholderPicture({side, side});
    playersPage_->setPicture(index, QPixmap::fromImage(std::move(image)));
    return decoded;
}
