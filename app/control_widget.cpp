#include "app/control_widget.h"

#include "app/phrase_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using lumble::Control;

namespace {

enum class Kind { pagePanel, dropDown, button, label, phraseLabel, pictureWell, checkBox };

Kind kindOf(Control control)
{
    switch (control) {
    case Control::pnlWordFlash:
        return Kind::pagePanel;
    case Control::ddlWordLists:
        return Kind::dropDown;
    case Control::btnStart:
    case Control::WordButton:
    case Control::btnQuit:
    case Control::btnMore:
        return Kind::button;
    case Control::WordTextbox:
        return Kind::phraseLabel;
    case Control::WordDisplay:
        return Kind::pictureWell;
    case Control::chkboxHandwritingLetters:
        return Kind::checkBox;
    default:
        return Kind::label;
    }
}

QWidget* makeWidget(Kind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case Kind::pagePanel: {
        auto* panel = new QStackedWidget(parent);
        for (const auto page : {lumble::Page::start, lumble::Page::word, lumble::Page::results})
            panel->insertWidget(static_cast<int>(page), new QWidget(panel));
        return panel;
    }
    case Kind::dropDown:
        return new QComboBox(parent);
    case Kind::button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::checkBox:
        return new QCheckBox(text, parent);
    case Kind::label:
    case Kind::phraseLabel:
    case Kind::pictureWell:
        break;
    }
    // The phrase must always show whole.
    auto* label = kind == Kind::phraseLabel ? new PhraseLabel(parent) : new QLabel(parent);
    // Names come from files: never let them be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    if (kind == Kind::pictureWell)
        label->setAccessibleName("picture");
    return label;
}

QFont designFont(int pixels)
{
    if (pixels == 0)
        return QFont();
    // The sizes were designed where a point is a pixel; as points at X11's
    // 96 dpi they overflow their controls and cut off the descenders.
    QFont font("Times New Roman");
    font.setPixelSize(pixels);
    // Metric-compatible stand-ins (Liberation Serif) keep the designed layout.
    font.setStyleHint(QFont::Serif);
    return font;
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QWidget* makeControlWidget(const lumble::ControlDesign& design, QWidget* parent)
{
    QWidget* widget = makeWidget(kindOf(design.control), fromView(design.text), parent);
    widget->setObjectName(fromView(lumble::controlName(design.control)));
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setFont(designFont(design.fontPixels));
    if (design.colour)
        setTextColour(widget, *design.colour);
    widget->setVisible(design.visible);
    return widget;
}

void setTextColour(QWidget* widget, lumble::Colour colour)
{
    QPalette palette = widget->palette();
    const QColor qt(colour.red, colour.green, colour.blue);
    palette.setColor(QPalette::WindowText, qt);
    palette.setColor(QPalette::ButtonText, qt);
    widget->setPalette(palette);
}
