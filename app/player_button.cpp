#include "app/player_button.h"

#include "app/control_widget.h"
#include "app/phrase_fit.h"
#include "layout/player_grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr int padding = 6;
// Wide enough to find from across the room which child the arrows are on.
constexpr int focusFrame = 5;
const QColor focusColour(0, 90, 200);

} // namespace

PlayerButton::PlayerButton(const QString& name, int pictureSide, int fontPixels, QWidget* parent)
    : QAbstractButton(parent), pictureSide_(pictureSide), fontPixels_(fontPixels)
{
    setText(name);
    setAccessibleName(name);
    setObjectName(QStringLiteral("playerButton"));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::pressed, this, &PlayerButton::reached);
}

void PlayerButton::setPicture(QPixmap picture)
{
    picture_ = std::move(picture);
    update();
}

void PlayerButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // The page's own focus when it shows is not the child's doing, and a press says itself.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit reached();
}

void PlayerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    if (isDown())
        option.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    if (!picture_.isNull()) {
        const QSizeF shown = picture_.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, padding), picture_);
    }

    const QRect nameBox(padding, height() - fontPixels_ * 4 / 3 - padding, width() - 2 * padding,
                        fontPixels_ * 4 / 3);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const PhraseFit name = fitPhrase(text(), designFont(fontPixels_), nameBox.size(), flags,
                                     std::min(fontPixels_, lumble::smallestNameFontPixels));
    painter.setFont(name.font);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(nameBox, flags, name.text);

    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focusColour, focusFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(focusFrame / 2.0, focusFrame / 2.0, -focusFrame / 2.0, -focusFrame / 2.0),
            2 * focusFrame, 2 * focusFrame);
    }
}

void PlayerButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    // Space, arrows, letters: not a choice. The page moves on arrows; the window has the rest.
    event->ignore();
}

void PlayerButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}
