// lumble-check: the whole word library as the child will meet it, for the adult
// who made it, before the child plays. It only reads the library.
#include "check/library_check.h"
#include "check/qt/qt_picture_probe.h"
#include "check/qt/sheet.h"
#include "check/results_command.h"
#include "check/sheet_place.h"
#include "check/text_report.h"
#include "check/voices/installed_voice_probe.h"
#include "platform/disk_folder_lister.h"
#include "platform/file_text_reader.h"
#include "platform/program_folder.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int cannotCheck = 2;

// The exact bytes given on the command line: a name that is not UTF-8 does not
// survive the way to a QString and back.
std::filesystem::path argumentPath(const QString& argument, const std::vector<std::string>& given)
{
    for (const auto& bytes : given) {
        if (QString::fromLocal8Bit(bytes) == argument)
            return bytes;
    }
    return QFile::encodeName(argument).toStdString();
}

int fail(const std::string& message)
{
    std::cerr << "lumble-check: " << message << '\n';
    return cannotCheck;
}

bool writeFile(const std::filesystem::path& path, const QString& text)
{
    QFile file(QFile::decodeName(path.c_str()));
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("lumble-check");
    const std::vector<std::string> given(argv, argv + argc);
    QStringList arguments;
    for (const auto& argument : given)
        arguments << QString::fromLocal8Bit(argument);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Shows every word item of a Lumble word library as the child will meet it, "
        "with its problems and what to do about them.\n"
        "Exit status: 0 no problems, 1 problems, 2 the library cannot be read.");
    parser.addHelpOption();
    const QCommandLineOption quick("quick",
                                   "Read the names only; do not open the pictures or the recordings.");
    const QCommandLineOption sheet(
        "sheet",
        "Also write an HTML page with a card for every word item (with --results: the results report).",
        "FILE.html");
    const QCommandLineOption results(
        "results",
        "Report the results kept in the library's .results folder: games, words missed, letters confused.");
    const QCommandLineOption practice(
        "practice",
        "Write the word list \"Practice PLAYER\" of the words PLAYER missed most in the last 14 days.",
        "PLAYER");
    parser.addOptions({quick, sheet, results, practice});
    parser.addPositionalArgument("FOLDER", "The word library (default: the words folder beside lumble).",
                                 "[FOLDER]");
    if (!parser.parse(arguments))
        return fail(parser.errorText().toStdString());

    // Pictures are decoded with Qt's graphics but without a display; names alone need neither.
    std::unique_ptr<QCoreApplication> app;
    const bool picturesDecoded =
        !parser.isSet(quick) && !parser.isSet(practice) && (!parser.isSet(results) || parser.isSet(sheet));
    if (!picturesDecoded) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    if (parser.isSet("help"))
        parser.showHelp(0);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return fail("give one word library folder at most");
    if (parser.isSet(quick) && parser.isSet(sheet))
        return fail("--quick opens no pictures, so it cannot make a sheet");

    const std::filesystem::path words = folders.isEmpty() ? lumble::programFolder() / lumble::wordsFolderName
                                                          : argumentPath(folders.front(), given);
    const std::filesystem::path sheetPath =
        parser.isSet(sheet) ? argumentPath(parser.value(sheet), given) : std::filesystem::path();
    if (!sheetPath.empty() && lumble::liesWithin(sheetPath, words))
        return fail("the sheet " + sheetPath.string() +
                    " would lie inside the word library; write it elsewhere");

    if (parser.isSet(practice))
        return lumble::makePracticeList(words, parser.value(practice).toStdString());
    if (parser.isSet(results))
        return lumble::checkResults(words, sheetPath);

    const lumble::DiskFolderLister lister;
    lumble::QtPictureProbe pictures(!sheetPath.empty());
    const lumble::FileTextReader reader;
    // Quick reads names only: the speech engines are not even started.
    std::optional<lumble::InstalledVoiceProbe> voices;
    if (!parser.isSet(quick))
        voices.emplace();
    const auto check = lumble::checkLibrary(lister, reader, words, voices ? &pictures : nullptr,
                                            voices ? &*voices : nullptr);
    if (check.problem != lumble::ListingProblem::none)
        return fail(lumble::libraryProblemText(check));

    std::ios::sync_with_stdio(false);
    lumble::writeTextReport(std::cout, check);
    std::cout.flush();
    if (!sheetPath.empty() && !writeFile(sheetPath, lumble::sheetHtml(check)))
        return fail("cannot write the sheet " + sheetPath.string());
    return lumble::exitStatusOf(check);
}
