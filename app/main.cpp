#include "app/app.h"
#include "app/desktop_sound.h"
#include "app/qorvi_wendaro.h"
#include "desktop/qt_program_exit.h"
#include "desktop/qt_screen.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "pictures/word_picture.h"
#include "system/program_folder.h"
#include "system/stderr_problem_log.h"
#include "system/system_random.h"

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
    qorviWendaro window(
        {lister, reader, pictures, random, sound, screen, exit, log, lumble::programFolder()});
    app.setFailureHandler(
        [&window](const std::string& problem) { window.game().recoverFromFailure(problem); });
    sound.setVoiceProblemHandler(
        [&window](const std::string& problem) { window.game().reportVoiceProblem(problem); });
    window.showOnMainScreen();
    return app.exec();
}
