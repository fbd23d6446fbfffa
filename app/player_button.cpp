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

int nameLineOf(int fontPixels)
{
    return fontPixels * 4 / 3;
}

} // namespace

PlayerNameFit fitPlayerName(const QString& name, int buttonWidth, int fontPixels)
{
    const QFont design = designFont(fontPixels);
    const int floor = std::min(fontPixels, lumble::smallestNameFontPixels);
    const QSize line(buttonWidth - 2 * padding, nameLineOf(fontPixels));
    const int oneLine = Qt::AlignCenter | Qt::TextSingleLine;
    if (const PhraseFit fit = fitPhrase(name, design, line, oneLine, floor); fit.text == name)
        return {fit, 1, oneLine};
    // "Anna-Katharina" reads whole over two lines where one would cut it short;
    // on a narrow button so does "Maximilian", broken inside the word.
    const QSize twoLines(line.width(), 2 * line.height());
    const int atWords = Qt::AlignCenter | Qt::TextWordWrap;
    if (const PhraseFit fit = fitPhrase(name, design, twoLines, atWords, floor); fit.text == name)
        return {fit, 2, atWords};
    const int anywhere = Qt::AlignCenter | Qt::TextWrapAnywhere;
    return {fitPhrase(name, design, twoLines, anywhere, floor), 2, anywhere};
}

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

    const PlayerNameFit name = fitPlayerName(text(), width(), fontPixels_);
    const int nameHeight = name.lines * nameLineOf(fontPixels_);
    if (!picture_.isNull()) {
        // A name over two lines takes its second from the picture's side.
        QSizeF shown = picture_.deviceIndependentSize();
        const QSizeF room(width() - 2 * padding, height() - nameHeight - 3 * padding);
        if (shown.width() > room.width() || shown.height() > room.height())
            shown.scale(room, Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(QPointF((width() - shown.width()) / 2, padding), shown), picture_,
                           QRectF(picture_.rect()));
    }

    const QRect nameBox(padding, height() - nameHeight - padding, width() - 2 * padding, nameHeight);
    painter.setFont(name.fit.font);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(nameBox, name.flags, name.fit.text);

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
