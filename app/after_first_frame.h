#pragma once

#include <chrono>
#include <functional>

class QWidget;

// Runs `then` once the shown window has been on the screen for `settle`, so
// that work the first page does not need never delays it. The window is first
// exposed before its first frame is finished: Qt still draws it, and loads
// what drawing it needs, in the moments after.
void afterFirstFrame(QWidget& window, std::chrono::milliseconds settle, std::function<void()> then);
