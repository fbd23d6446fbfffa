/*
 * Reports the size of the first screen Qt lists, taken from its geometry, or panelSize when Qt
 * lists none.
 */
#include "desktop/qt_screen.h"

#include "platform/control_design.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumble {

Size QtScreen::mainScreenSize() const
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return panelSize;
    const QRect geometry = screens.first()->geometry();
    return {geometry.width(), geometry.height()};
}

} // namespace lumble
