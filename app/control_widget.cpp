#include "app/control_widget.h"

#include "app/phrase_label.h"
#include "desktop/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <utility>

using lumble::ControlKind;

namespace {

QWidget* makeWidget(ControlKind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case ControlKind::pagePanel: {
        auto* panel = new QStackedWidget(parent);
        for (const auto page : {lumble::Page::start, lumble::Page::word, lumble::Page::results})
            panel->insertWidget(static_cast<int>(page), new QWidget(panel));
        return panel;
    }
    case ControlKind::dropDown:
        return new QComboBox(parent);
    case ControlKind::button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::checkBox:
        return new QCheckBox(text, parent);
    case ControlKind::label:
    case ControlKind::phraseLabel:
    case ControlKind::pictureWell:
        break;
    }
    // The phrase must always show whole.
    auto* label = kind == ControlKind::phraseLabel ? new PhraseLabel(parent) : new QLabel(parent);
    // Names come from files: never let them be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    if (kind == ControlKind::pictureWell)
        label->setAccessibleName("picture");
    return label;
}

} // namespace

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

QWidget* makeControlWidget(const lumble::ControlDesign& design, QWidget* parent)
{
    QWidget* widget = makeWidget(design.kind, lumble::toQString(design.text), parent);
    widget->setObjectName(lumble::toQString(design.name));
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setFont(designFont(design.fontPixels));
    if (design.colour)
        setTextColour(widget, *design.colour);
    widget->setVisible(design.visible);
    return widget;
}

void connectPress(QWidget* widget, ControlKind kind, QObject* context, std::function<void()> handler)
{
    // Buttons and check boxes alike are made as QAbstractButtons.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    Q_ASSERT(button);
    // A check box fires after the platform has toggled it; a button on its press.
    if (kind == ControlKind::checkBox)
        QObject::connect(button, &QAbstractButton::toggled, context, std::move(handler));
    else
        QObject::connect(button, &QAbstractButton::clicked, context, std::move(handler));
}

void setTextColour(QWidget* widget, lumble::Colour colour)
{
    QPalette palette = widget->palette();
    const QColor qt(colour.red, colour.green, colour.blue);
    palette.setColor(QPalette::WindowText, qt);
    palette.setColor(QPalette::ButtonText, qt);
    widget->setPalette(palette);
}
