#pragma once

#include "platform/control_design.h"

#include <functional>

class QFont;
class QObject;
class QWidget;

// The widget of one control, as its design describes it: named after the
// control, with its text, font, colour and visibility, and never taking the
// keyboard focus from the window. Where it sits is left to the caller.
QWidget* makeControlWidget(const lumble::ControlDesign& design, QWidget* parent);

// The game's font at `pixels` (the Times New Roman of the design); 0: the system font.
QFont designFont(int pixels);

// Calls `handler`, in `context`, each time the child presses the control, a
// button or a check box of that kind.
void connectPress(QWidget* widget, lumble::ControlKind kind, QObject* context, std::function<void()> handler);

// Colours a control's text, whatever kind of widget shows it.
void setTextColour(QWidget* widget, lumble::Colour colour);
