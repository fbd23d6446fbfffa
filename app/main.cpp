#include "app/after_first_frame.h"
#include "app/app.h"
#include "app/desktop_sound.h"
#include "app/qorvi_wendaro.h"
#include "desktop/qt_program_exit.h"
#include "desktop/qt_screen.h"
#include "disk/disk_entry_lookup.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "game/word_voice.h"
#include "library/players.h"
#include "pictures/word_picture.h"
#include "platform/words_folder.h"
#include "results/results_journal.h"
#include "system/program_folder.h"
#include "system/stderr_problem_log.h"
#include "system/system_clock.h"
#include "system/system_random.h"

#include <QMetaObject>

int main(int argc, char** argv)
{
    lumble::StderrProblemLog log;
    App app(argc, argv, log);

    lumble::DiskFolderLister lister;
    lumble::FileTextReader reader;
    lumble::QtPictureSource pictures(lumble::programFolder());
    lumble::SystemRandom random;
    lumble::DesktopSound sound(lumble::programFolder());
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
    sound.holdVoiceProblems();
    window.showOnMainScreen();
    // Once the first page is on the screen, and only for a library with voices
    // or players (whose names are said), their libraries load in the background,
    // ready for the first word or name. Not sooner: loading them holds the
    // dynamic loader the first page still needs. A child takes far longer than
    // the settling time to choose and press Start.
    afterFirstFrame(window, std::chrono::milliseconds(200), [&sound] {
        sound.prepareVoicesFor([] {
            using Wanted = lumble::DesktopSound::VoicesWanted;
            const lumble::DiskFolderLister ownLister; // this runs on the voices' thread
            const auto words = lumble::programFolder() / lumble::wordsFolderName;
            if (lumble::libraryHasVoices(ownLister, lumble::DiskEntryLookup(), words))
                return Wanted::words;
            return lumble::gatherPlayers(ownLister, words).empty() ? Wanted::none : Wanted::names;
        });
    });
    const int status = app.exec();
    // Before the window goes, so the journal's writer can no longer reach it.
    journal.close();
    return status;
}
