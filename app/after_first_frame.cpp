/*
 * Runs a callback only after a window has first been exposed and a settling delay has passed. If
 * the widget has no native window yet, or is already exposed, afterFirstFrame starts the timer at
 * once. Otherwise a FirstExposure filter, owned by the QWindow, waits for an Expose event that
 * leaves the window exposed, then starts the timer and deletes itself.
 */
#include "app/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Watches the window until it is first exposed, then waits out the settling time.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow& window, std::chrono::milliseconds settle, std::function<void()> then)
        : QObject(&window), settle_(settle), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // then_ can be moved out because the filter is removed and deleted right after. With
            // the window as the timer's context, the call is dropped if the window goes first.
            QTimer::singleShot(settle_, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::chrono::milliseconds settle_;
    std::function<void()> then_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::chrono::milliseconds settle, std::function<void()> then)
{
    QWindow* shown = window.windowHandle();
    if (!shown || shown->isExposed()) {
        QTimer::singleShot(settle, &window, std::move(then));
        return;
    }
    new FirstExposure(*shown, settle, std::move(then));
}
