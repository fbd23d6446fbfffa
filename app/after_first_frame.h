#pragma once

#include <functional>

class QWidget;

// Runs `then` once the shown window has been drawn for the first time, so work
// that is not needed for the first page never delays it.
void afterFirstFrame(QWidget& window, std::function<void()> then);
