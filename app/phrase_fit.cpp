#include "app/phrase_fit.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

class Box {
public:
    Box(QSize size, int flags) : size_(size), flags_(flags) {}

    bool fits(const QFont& font, const QString& text) const
    {
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), size_), flags_, text);
        return needed.width() <= size_.width() && needed.height() <= size_.height();
    }

private:
    QSize size_;
    int flags_;
};

// The first of `candidates`, ordered from the most wanted to the least, that
// fits; the last when none does. Shorter text and smaller fonts never need more
// room, so the fitting ones come last and a binary search finds the first.
template <typename Candidates, typename Fits> auto firstFitting(const Candidates& candidates, Fits fits)
{
    const auto found = std::partition_point(candidates.begin(), candidates.end(),
                                            [&](const auto& candidate) { return !fits(candidate); });
    return found == candidates.end() ? candidates.back() : *found;
}

// Positions between user-perceived characters, so no cut parts a letter from its accent.
std::vector<qsizetype> graphemeBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        boundaries.push_back(finder.position());
    return boundaries;
}

// Ever shorter forms of the phrase, its end cut back first and then its start,
// each keeping the run from the first to the last asterisk whole.
std::vector<QString> shortenings(const QString& phrase)
{
    const QString ellipsis = QStringLiteral("\u2026");
    const qsizetype first = phrase.indexOf(u'*');
    const qsizetype keepFrom = first < 0 ? 0 : first;
    const qsizetype keepTo = first < 0 ? 0 : phrase.lastIndexOf(u'*') + 1;
    const auto boundaries = graphemeBoundaries(phrase);
    std::vector<QString> cuts;
    for (auto end = boundaries.rbegin(); end != boundaries.rend() && *end >= keepTo; ++end)
        cuts.push_back(phrase.left(*end) + (*end < phrase.size() ? ellipsis : QString()));
    for (const qsizetype start : boundaries) {
        if (start > 0 && start <= keepFrom)
            cuts.push_back(ellipsis + phrase.mid(start, keepTo - start) +
                           (keepTo < phrase.size() ? ellipsis : QString()));
    }
    return cuts;
}

} // namespace

PhraseFit fitPhrase(const QString& phrase, const QFont& design, QSize box, int flags, int floorPixels)
{
    const Box space(box, flags);
    std::vector<QFont> fonts{design};
    for (int pixels = design.pixelSize() - 1; pixels >= floorPixels; --pixels) {
        fonts.push_back(design);
        fonts.back().setPixelSize(pixels);
    }
    const QFont font =
        firstFitting(fonts, [&](const QFont& candidate) { return space.fits(candidate, phrase); });
    if (space.fits(font, phrase))
        return {font, phrase};
    return {font,
            firstFitting(shortenings(phrase), [&](const QString& cut) { return space.fits(font, cut); })};
}
