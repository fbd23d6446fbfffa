#include "app/phrase_label.h"

#include <QPainter>
#include <QStyle>

PhraseLabel::PhraseLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

int PhraseLabel::textFlags() const
{
    // As the label itself lays out plain text.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return int(QStyle::visualAlignment(direction, alignment())) | Qt::TextWordWrap |
           (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
}

QRect PhraseLabel::fittingRect() const
{
    // Ink may reach a little past the font's line box (the tail of a y, a J's
    // hook); a few pixels to spare keep it off the label's edges.
    constexpr int spare = 2;
    return contentsRect().adjusted(spare, spare, -spare, -spare);
}

PhraseFit PhraseLabel::shown() const
{
    // Fitting lays the text out several times: once per text, size and font is enough.
    const QSize size = fittingRect().size();
    if (text() != fittedText_ || size != fittedSize_ || font() != fittedFont_) {
        fittedText_ = text();
        fittedSize_ = size;
        fittedFont_ = font();
        fit_ = fitPhrase(fittedText_, fittedFont_, fittedSize_, textFlags());
    }
    return fit_;
}

void PhraseLabel::paintEvent(QPaintEvent* event)
{
    const PhraseFit fit = shown();
    // What fits at the design size is drawn as any label draws it.
    if (fit.font == font() && fit.text == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fit.font);
    style()->drawItemText(&painter, fittingRect(), textFlags(), palette(), isEnabled(), fit.text,
                          foregroundRole());
}
