#pragma once

#include "app/phrase_fit.h"

#include <QLabel>

// The word page's phrase label. A phrase too long for the label at its design
// size is drawn smaller, and past the readable floor cut short around its
// asterisks, so no part the child needs falls outside. Its text stays the
// whole phrase, for the game and for screen readers.
class PhraseLabel : public QLabel {
    Q_OBJECT
public:
    explicit PhraseLabel(QWidget* parent);

    // What the label draws for its current text and size.
    PhraseFit shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textFlags() const;
    QRect fittingRect() const;

    mutable QString fittedText_;
    mutable QSize fittedSize_;
    mutable QFont fittedFont_;
    mutable PhraseFit fit_;
};
