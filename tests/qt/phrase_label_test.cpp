/*
 * Checks that the word page's phrase label fits a phrase into its box: every drawn line whole, no
 * ink touching the label's edges, the font never below readableFloorPixels, and the asterisks of a
 * masked word still shown when the phrase must be cut. inkOf finds the rows an image's text covers
 * by comparing each pixel with the top left one. inkWithRoomToSpare draws the same fitted text in
 * a plain label four times as tall, so its ink height is what a label that cuts nothing would
 * show. Each PhraseCase resizes the label through the window's controls, sets the text, and
 * compares the two ink heights.
 */
#include "app/phrase_label.h"
#include "qt/window_fixture.h"

#include <QImage>
#include <QRegularExpression>

#include <ostream>

namespace lumble::testing {
namespace {

// Where an image differs from its top left pixel: the ink of its text.
struct Ink {
    // Both stay -1 when no pixel differs from the background, and height() then gives 0.
    int top = -1;
    int bottom = -1;
    bool onEdge = false;

    // Rows count inclusively: ink from row 10 to row 29 is 20 pixels tall.
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink inkOf(const QImage& image)
{
    // The corner pixel is taken as the background, so ink that reached it would not be seen;
    // onEdge catches such ink.
    const QRgb background = image.pixel(0, 0);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background)
                continue;
            // Only the first differing row sets top, and since rows are scanned top to bottom,
            // bottom ends on the last one.
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
            // Ink in any of the four outermost rows or columns counts as cut by the edge.
            ink.onEdge |= x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
        }
    }
    return ink;
}

// The text as a plain label draws it with room to spare below and above:
// all of its lines, however many there are.
Ink inkWithRoomToSpare(const QLabel& label, const PhraseFit& shown)
{
    QLabel plain;
    plain.setFont(shown.font);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignCenter);
    plain.setWordWrap(true);
    plain.setText(shown.text);
    // The same width makes the text wrap into the same lines, and four times the height leaves
    // room above and below so no line is clipped.
    plain.resize(label.width(), label.height() * 4);
    return inkOf(plain.grab().toImage());
}

struct PhraseCase {
    const char* what;
    QString phrase;
    QSize label;
    bool whole; // false: cut short around its asterisks
};

void PrintTo(const PhraseCase& phrase, std::ostream* out)
{
    *out << phrase.what;
}

// The size at which every phrase in the cases marked whole must fit uncut; the 400 by 40 cases are
// too small and must fall to the floor size and an ellipsis.
const QSize wordPageLabel(1000, 80);
// Three copies run together with no space, so no break between words can help and the word itself
// has to wrap.
const QString longWord = QString("Supercalifragilisticexpialidocious").repeated(3);
const QString manyWords = "Jumping grapes gently drop by the sleepy puppy, ";

// clang-format off
const PhraseCase phraseCases[] = {
    {"short", "The *** sat on the mat", wordPageLabel, true},
    {"two lines with descenders", "Jumping grapes gently drop by the ****** puppy who yawns playfully by the pond",
     wordPageLabel, true},
    {"three lines of capitals",
     "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG WHILE THE HUNGRY GOAT EATS GRASS BESIDE THE RIVER AND ***** SHINES",
     wordPageLabel, true},
    {"one long word", longWord, wordPageLabel, true},
    {"one long masked word", QString(102, u'*'), wordPageLabel, true},
    {"masked word at the very end", manyWords.repeated(2) + "********", wordPageLabel, true},
    {"masked word at the end, past the floor", manyWords.repeated(3) + "wri*****", QSize(400, 40), false},
    {"masked word inside, past the floor", manyWords.repeated(3) + "wri***** " + manyWords.repeated(3),
     QSize(400, 40), false},
    {"masked word first, past the floor", "*****" + manyWords.repeated(6), QSize(400, 40), false},
};
// clang-format on

class PhraseFitting : public WindowFixture, public ::testing::WithParamInterface<PhraseCase> {
protected:
    // One picture in the library lets the start button lead to the word page; the result is null
    // if no PhraseLabel carries the textbox's name.
    PhraseLabel* openWordPage()
    {
        addPicture("words/Animals/farm/cat.png", 40, 30);
        openWindow();
        click(Control::btnStart);
        EXPECT_EQ(shownPage(), Page::word);
        return find<PhraseLabel>(Control::WordTextbox);
    }
};

TEST_P(PhraseFitting, ShowsEveryLineWholeAndTheAsterisksAlways)
{
    const PhraseCase& phrase = GetParam();
    PhraseLabel* label = openWordPage();
    ASSERT_NE(label, nullptr);
    // Only the label's size changes, its top left stays where it was placed.
    const Rect placed = window->controls().geometry(Control::WordTextbox);
    window->controls().setGeometry(Control::WordTextbox,
                                   {placed.left, placed.top, phrase.label.width(), phrase.label.height()});
    window->controls().setText(Control::WordTextbox, phrase.phrase.toStdString());

    const PhraseFit shown = label->shown();
    const Ink ink = inkOf(label->grab().toImage());
    EXPECT_FALSE(ink.onEdge) << "the text is cut by the label's edge";
    // One pixel of slack allows for rounding between the two drawings, while a missing line costs
    // a whole line's height.
    EXPECT_GE(ink.height(), inkWithRoomToSpare(*label, shown).height() - 1) << "a line is missing";
    EXPECT_GE(shown.font.pixelSize(), readableFloorPixels);
    // The shortened text lives only in shown(); text() stays the phrase as it was set.
    EXPECT_EQ(label->text(), phrase.phrase) << "the label keeps the whole phrase for the game";
    if (phrase.whole) {
        EXPECT_EQ(shown.text, phrase.phrase);
    } else {
        // The run from the first asterisk to the last: in "wri***** " it is "*****".
        const qsizetype first = phrase.phrase.indexOf('*');
        const QString asterisks = phrase.phrase.mid(first, phrase.phrase.lastIndexOf('*') + 1 - first);
        EXPECT_TRUE(shown.text.contains(asterisks)) << shown.text.toStdString();
        // U+2026 is the ellipsis marking the cut, and a cut phrase is drawn at exactly the floor
        // size, not above it.
        EXPECT_TRUE(shown.text.contains(QStringLiteral("\u2026"))) << shown.text.toStdString();
        EXPECT_EQ(shown.font.pixelSize(), readableFloorPixels);
    }
}

// Each run of characters other than letters becomes one underscore, so "two lines with descenders"
// is named "two_lines_with_descenders".
INSTANTIATE_TEST_SUITE_P(Phrases, PhraseFitting, ::testing::ValuesIn(phraseCases), [](const auto& test) {
    QString name = QString::fromUtf8(test.param.what);
    name.replace(QRegularExpression("[^A-Za-z]+"), "_");
    return name.toStdString();
});

TEST_F(PhraseFitting, APhraseOfOneLineLooksAsAPlainLabelAtTheDesignSize)
{
    PhraseLabel* label = openWordPage();
    window->controls().setText(Control::WordTextbox, "The *** sat on the mat");
    // A phrase that fits at the design size keeps the label's own font, so the label must match
    // pixel for pixel a plain centred, wrapping QLabel with the same geometry, font and palette.
    EXPECT_EQ(label->shown().font, label->font());
    QLabel plain(label->parentWidget());
    plain.setGeometry(label->geometry());
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignCenter);
    plain.setWordWrap(true);
    plain.setText(label->text());
    EXPECT_EQ(label->grab().toImage(), plain.grab().toImage());
}

TEST_F(PhraseFitting, ALongNameOnDiskShowsWholeOnTheWordPage)
{
    const std::string phrase = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG WHILE THE HUNGRY GOAT EATS GRASS "
                               "BESIDE THE RIVER AND THE SUN SHINES";
    // The name ends in ".SHINES", and the label shows the phrase with its last six letters,
    // SHINES, as six asterisks.
    addPicture("words/Long/g/" + phrase + ".SHINES.png", 40, 30);
    openWindow();
    click(Control::btnStart);
    auto* label = find<PhraseLabel>(Control::WordTextbox);
    const QString masked = QString::fromStdString(phrase.substr(0, phrase.size() - 6)) + "******";
    EXPECT_EQ(label->text(), masked);
    EXPECT_EQ(label->shown().text, masked);
    EXPECT_FALSE(inkOf(label->grab().toImage()).onEdge);
    // Typing four letters of the masked word reveals them in place and leaves two asterisks:
    // "SHIN**".
    type("SHIN");
    EXPECT_EQ(label->shown().text, masked.left(masked.size() - 6) + "SHIN**");
    EXPECT_FALSE(inkOf(label->grab().toImage()).onEdge);
}

} // namespace
} // namespace lumble::testing
