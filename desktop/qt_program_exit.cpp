/*
 * Hands the exit status to Qt's event loop, which then ends.
 */
#include "desktop/qt_program_exit.h"

#include <QCoreApplication>

namespace lumble {

void QtProgramExit::quit(int exitStatus)
{
    QCoreApplication::exit(exitStatus);
}

} // namespace lumble
