#include "app/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window until it is first exposed. The widgets are painted and
// flushed while the exposure is handled, so what is queued then runs after
// the first frame has reached the screen.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then)
{
    QWindow* shown = window.windowHandle();
    if (!shown || shown->isExposed()) {
        QTimer::singleShot(0, &window, std::move(then));
        return;
    }
    new FirstExposure(*shown, std::move(then));
}
