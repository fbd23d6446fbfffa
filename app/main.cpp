#include "app/app.h"
#include "app/qorvi_wendaro.h"
#include "platform/disk_folder_lister.h"
#include "platform/file_text_reader.h"
#include "platform/program_folder.h"
#include "platform/qt/desktop_sound.h"
#include "platform/qt/qt_program_exit.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/word_picture.h"
#include "platform/stderr_problem_log.h"
#include "platform/system_random.h"
#include "results/results_journal.h"
#include "results/system_clock.h"

#include <QMetaObject>

int main(int argc, char** argv)
{
    lumble::StderrProblemLog log;
    App app(argc, argv, log);

    lumble::DiskFolderLister lister;
    lumble::FileTextReader reader;
    lumble::QtPictureSource pictures;
    lumble::SystemRandom random;
    lumble::DesktopSound sound;
    lumble::QtScreen screen;
    lumble::QtProgramExit exit;
    lumble::ResultsJournal journal(lumble::programFolder() / lumble::wordsFolderName);
    lumble::SystemClock clock;
    qorviWendaro window({lister, reader, pictures, random, sound, screen, exit, log, journal, clock,
                         lumble::programFolder()});
    app.setFailureHandler(
        [&window](const std::string& problem) { window.game().recoverFromFailure(problem); });
    sound.setVoiceProblemHandler(
        [&window](const std::string& problem) { window.game().reportVoiceProblem(problem); });
    // The journal's problem comes from its writer thread; the game hears of it on its own.
    journal.start([&window](const std::string& logged, const std::string& shown) {
        QMetaObject::invokeMethod(
            &window, [&window, logged, shown] { window.game().reportResultsProblem(logged, shown); },
            Qt::QueuedConnection);
    });
    window.showOnMainScreen();
    const int status = app.exec();
    // Before the window goes, so the journal's writer can no longer reach it.
    journal.close();
    return status;
}
