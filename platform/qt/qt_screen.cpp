/*
 * Reports the first listed screen's size, or 1000 by 800 when Qt lists no screen.
 */
#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumble {

Size QtScreen::mainScreenSize() const
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {1000, 800};
    const QRect geometry = screens.first()->geometry();
    return {geometry.width(), geometry.height()};
}

} // namespace lumble
