#include "editor/window/run_window.h"

#include "editor/window/picture_source.h"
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

// The program's texts, and Qt's own (the file dialog's buttons), in the desktop's language.
void translate(QApplication& app)
{
    for (const auto& [name, folder] :
         {std::pair{QStringLiteral("lumble-words"), QStringLiteral(":/i18n")},
          {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
            QApplication::installTranslator(translator);
    }
}

} // namespace

int runWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumble-words"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumble Words"));
    QApplication::setDesktopFileName(QStringLiteral("lumble-words"));
    translate(app);
    QCommandLineParser parser;
    const QCommandLineOption library{
        "library", QApplication::translate("lumble", "The word library to open."), "FOLDER"};
    parser.addOption(library);
    parser.addHelpOption();
    parser.process(app);
    const std::filesystem::path words =
        parser.isSet(library) ? std::filesystem::path(QFile::encodeName(parser.value(library)).toStdString())
                              : programFolder() / wordsFolderName;
    PictureSource pictures;
    WordsWindow window(words, pictures);
    window.show();
    return QApplication::exec();
}

} // namespace lumble
