#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// How the masked phrase is drawn so the child sees all of it: the font and the
// text to draw in a box of a fixed size.
struct PhraseFit {
    QFont font;
    QString text;
};

// The smallest size text is still easy to read at, in pixels.
inline constexpr int readableFloorPixels = 14;

// The phrase wrapped at the box's width (`flags` as for QPainter::drawText) in
// the largest pixel size, from the design font's down to the floor, at which it
// fits the box. Where even the floor does not fit, the phrase is cut short with
// "…" at its end, and then at its start, but never inside the run from its
// first to its last asterisk: that is what the child has to spell.
PhraseFit fitPhrase(const QString& phrase, const QFont& design, QSize box, int flags,
                    int floorPixels = readableFloorPixels);
