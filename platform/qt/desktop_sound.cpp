#include "platform/qt/desktop_sound.h"

#include <QApplication>

namespace lumble {

DesktopSound::DesktopSound()
    // Rung on the user-interface thread, where Qt's X connection lives. Only
    // where the sound was not played: Metacity turns an X bell into the
    // theme's bell as well, and the child would hear two.
    : alertSound_([] {
          QMetaObject::invokeMethod(
              qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
      })
{
}

void DesktopSound::beep()
{
    alertSound_.play();
}

void DesktopSound::say(const Voice&) {}

void DesktopSound::stopVoice() {}

} // namespace lumble
