/*
 * Shows a page that covers its window, with a heading over a grid of player buttons, and moves the
 * keyboard focus among them with the arrow keys. Buttons are added in order and keep that index,
 * which the chosen and reached signals carry; setPicture and pictureSide take the same index and
 * throw for one out of range. The column count is not stored but read back from the buttons'
 * positions. Callers must therefore give a row's buttons one top and add them row by row.
 */
#include "app/players_page.h"

#include "app/control_widget.h"
#include "app/player_button.h"
#include "layout/player_grid.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <optional>

namespace {

// Maps the four arrow keys to grid moves; any other key gives none, and the page passes that key
// on.
std::optional<lumble::GridMove> moveOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return lumble::GridMove::left;
    case Qt::Key_Right:
        return lumble::GridMove::right;
    case Qt::Key_Up:
        return lumble::GridMove::up;
    case Qt::Key_Down:
        return lumble::GridMove::down;
    default:
        return std::nullopt;
    }
}

} // namespace

PlayersPage::PlayersPage(QWidget* window) : QWidget(window), heading_(new QLabel(this))
{
    setObjectName(QStringLiteral("playersPage"));
    heading_->setObjectName(QStringLiteral("txtWhoIsPlaying"));
    heading_->setTextFormat(Qt::PlainText);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFocusPolicy(Qt::NoFocus);
    setTextColour(heading_, lumble::black);
    setGeometry(window->rect());
    // The page covers the window however the window manager sizes it.
    window->installEventFilter(this);
}

bool PlayersPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's resizes are acted on; returning the base result lets every event go on to
    // the window.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PlayersPage::setHeading(const QString& text, QRect rect, int fontPixels)
{
    heading_->setText(text);
    heading_->setFont(designFont(fontPixels));
    heading_->setGeometry(rect);
}

void PlayersPage::addButton(const QString& name, QRect rect, int pictureSide, int fontPixels)
{
    auto* button = new PlayerButton(name, pictureSide, fontPixels, this);
    button->setGeometry(rect);
    const int index = static_cast<int>(buttons_.size());
    // The index captured is the button's position in buttons_, so the signals name the same button
    // that setPicture and pictureSide reach.
    connect(button, &QAbstractButton::clicked, this, [this, index] { emit playerChosen(index); });
    connect(button, &PlayerButton::reached, this, [this, index] { emit playerReached(index); });
    buttons_.push_back(button);
    button->show();
}

void PlayersPage::setPicture(std::size_t index, QPixmap picture)
{
    buttons_.at(index)->setPicture(std::move(picture));
}

int PlayersPage::pictureSide(std::size_t index) const
{
    return buttons_.at(index)->pictureSide();
}

void PlayersPage::takeFocus()
{
    if (!buttons_.empty())
        buttons_.front()->setFocus();
}

int PlayersPage::columns() const
{
    // The buttons of the first row share its top.
    const auto first = std::find_if(buttons_.begin(), buttons_.end(), [this](const PlayerButton* b) {
        return b->y() != buttons_.front()->y();
    });
    // For example, with three buttons at y 0 and two below, the search stops at the fourth button,
    // giving 3. A single row gives its size, and no buttons still give 1.
    return std::max(1, static_cast<int>(first - buttons_.begin()));
}

void PlayersPage::keyPressEvent(QKeyEvent* event)
{
    const auto move = moveOf(event->key());
    const auto focused = std::find(buttons_.begin(), buttons_.end(), focusWidget());
    // With Ctrl held, a key that is not an arrow, or no buttons, the event is ignored and goes on
    // to the window.
    if (!move || event->modifiers() & Qt::ControlModifier || buttons_.empty()) {
        event->ignore();
        return;
    }
    // When no button has the focus, the first arrow lands on button 0; otherwise gridNeighbour
    // picks the target from the index, count and columns.
    const int to = focused == buttons_.end()
                       ? 0
                       : lumble::gridNeighbour(static_cast<int>(focused - buttons_.begin()),
                                               static_cast<int>(buttons_.size()), columns(), *move);
    // OtherFocusReason keeps the button's focusInEvent from emitting reached, so the signal is
    // emitted once, on the next line.
    buttons_[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
    emit playerReached(to);
}
