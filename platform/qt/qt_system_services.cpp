#include "platform/qt/qt_system_services.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <iostream>

namespace lumble {

namespace {

std::filesystem::path executableFolder()
{
    // /proc/self/exe names the executable with every symbolic link resolved,
    // so a link to lumble elsewhere still finds the words beside the real file.
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return executable.parent_path();
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace

QtSystemServices::QtSystemServices(std::filesystem::path applicationFolder)
    : applicationFolder_(applicationFolder.empty() ? executableFolder() : std::move(applicationFolder)),
      // Rung on the user-interface thread, where Qt's X connection lives. Only
      // where the sound was not played: Metacity turns an X bell into the
      // theme's bell as well, and the child would hear two.
      alertSound_([] {
          QMetaObject::invokeMethod(
              qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
      })
{
}

void QtSystemServices::beep()
{
    alertSound_.play();
}

void QtSystemServices::quit(int exitStatus)
{
    QCoreApplication::exit(exitStatus);
}

Size QtSystemServices::mainScreenSize() const
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {1000, 800};
    const QRect geometry = screens.first()->geometry();
    return {geometry.width(), geometry.height()};
}

std::filesystem::path QtSystemServices::applicationFolder() const
{
    return applicationFolder_;
}

void QtSystemServices::report(const std::string& problem)
{
    std::cerr << "lumble: " << problem << '\n';
}

} // namespace lumble
