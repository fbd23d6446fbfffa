/*
 * Starts the adult's window: builds the application with its style, names and translations, reads
 * the --library option, and runs the event loop. The library is the folder given by --library,
 * else the words folder beside the program. PictureFinders is declared before the window, so it is
 * destroyed after it and outlives the window that holds a reference to it.
 */
#include "editor/window/run_window.h"

#include "editor/window/picture_finders.h"
#include "editor/window/words_style.h"
#include "editor/window/words_window.h"
#include "platform/words_folder.h"
#include "system/program_folder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumble {

namespace {

// The program's texts, and Qt's own (the file dialog's buttons), in the
// desktop's language; in English, the program's plurals, where the desktop's
// language is one it has no texts in.
void translate(QApplication& app)
{
    auto* words = new QTranslator(&app);
    // The first load looks for "lumble-words_" plus the system locale's name under :/i18n; when
    // none exists, the English file is used, and the translator is installed only if one loaded.
    if (words->load(QLocale::system(), QStringLiteral("lumble-words"), QStringLiteral("_"),
                    QStringLiteral(":/i18n")) ||
        words->load(QStringLiteral("lumble-words_en"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(words);
    // Qt's own texts come from Qt's installed translations folder.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

} // namespace

int runWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new WordsStyle);
    QApplication::setApplicationName(QStringLiteral("lumble-words"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumble Words"));
    QApplication::setDesktopFileName(QStringLiteral("lumble-words"));
    translate(app);
    QCommandLineParser parser;
    const QCommandLineOption library{
        "library", QApplication::translate("lumble", "The word library to open."), "FOLDER"};
    parser.addOption(library);
    parser.addHelpOption();
    // process ends the program itself for --help or an unknown option.
    parser.process(app);
    // The folder name is converted to the file system's encoding before it becomes a path.
    const std::filesystem::path words =
        parser.isSet(library) ? std::filesystem::path(QFile::encodeName(parser.value(library)).toStdString())
                              : programFolder() / wordsFolderName;
    PictureFinders pictures;
    WordsWindow window(words, pictures);
    window.show();
    return QApplication::exec();
}

} // namespace lumble
