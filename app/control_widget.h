#pragma once

#include "platform/control_design.h"

class QWidget;

// The widget of one control, as its design describes it: named after the
// control, with its text, font, colour and visibility, and never taking the
// keyboard focus from the window. Where it sits is left to the caller.
QWidget* makeControlWidget(const lumble::ControlDesign& design, QWidget* parent);

// Colours a control's text, whatever kind of widget shows it.
void setTextColour(QWidget* widget, lumble::Colour colour);
