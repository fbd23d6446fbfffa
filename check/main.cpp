// lumble-check: the whole word library as the child will meet it, for the adult
// who made it, before the child plays. It only reads the library.
#include "check/check_pictures.h"
#include "check/library_check.h"
#include "check/results_command.h"
#include "check/sheet_place.h"
#include "check/text_report.h"
#include "check/visible_output.h"
#include "check/voice_probe.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "platform/words_folder.h"
#include "system/plugin.h"
#include "system/program_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <memory>
#include <string>
#include <utility>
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

struct Options {
    QCommandLineOption quick{"quick", "Read the names only; do not open the pictures or the recordings."};
    QCommandLineOption sheet{
        "sheet",
        "Also write an HTML page with a card for every word item (with --results: the results report).",
        "FILE.html"};
    QCommandLineOption results{
        "results",
        "Report the results kept in the library's .results folder: games, words missed, letters confused."};
    QCommandLineOption practice{
        "practice",
        "Write the word list \"Practice PLAYER\" of the words PLAYER missed most in the last 14 days.",
        "PLAYER"};
};

void declareCommandLine(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(
        "Shows every word item of a Lumble word library as the child will meet it, "
        "with its problems and what to do about them.\n"
        "Exit status: 0 no problems, 1 problems, 2 the library cannot be read.");
    parser.addHelpOption();
    parser.addOptions({options.quick, options.sheet, options.results, options.practice});
    parser.addPositionalArgument("FOLDER", "The word library (default: the words folder beside lumble).",
                                 "[FOLDER]");
}

// What decodes pictures, from its plugin beside lumble-check; null with the
// reason in `problem` when it cannot be opened.
std::unique_ptr<lumble::CheckPictures> openPictures(std::string& problem)
{
    return std::unique_ptr<lumble::CheckPictures>(lumble::callPlugin<lumble::CheckPicturesPluginEntry>(
        lumble::programFolder() / lumble::checkPicturesPluginFile, lumble::checkPicturesPluginEntry,
        problem));
}

// What the command line asks for, or why it cannot be done.
struct Request {
    std::filesystem::path words;
    std::filesystem::path sheet; // empty: no sheet
    bool quick = false;
    bool results = false;
    std::string practicePlayer; // empty: no practice list
    std::string problem;
};

Request refused(std::string problem)
{
    Request request;
    request.problem = std::move(problem);
    return request;
}

Request requestOf(const QCommandLineParser& parser, const Options& options,
                  const std::vector<std::string>& given)
{
    Request request;
    request.quick = parser.isSet(options.quick);
    request.results = parser.isSet(options.results);
    request.practicePlayer = parser.value(options.practice).toStdString();
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return refused("give one word library folder at most");
    if (request.quick && parser.isSet(options.sheet))
        return refused("--quick opens no pictures, so it cannot make a sheet");
    request.words = folders.isEmpty() ? lumble::programFolder() / lumble::wordsFolderName
                                      : argumentPath(folders.front(), given);
    if (parser.isSet(options.sheet))
        request.sheet = argumentPath(parser.value(options.sheet), given);
    if (!request.sheet.empty() && lumble::liesWithin(request.sheet, request.words))
        request.problem =
            "the sheet " + request.sheet.string() + " would lie inside the word library; write it elsewhere";
    return request;
}

int runCheck(const Request& request, lumble::CheckPictures* decoder)
{
    const lumble::DiskFolderLister lister;
    const auto pictures = decoder ? decoder->probe(!request.sheet.empty()) : nullptr;
    const lumble::FileTextReader reader;
    // Quick reads names only: no decoder or speech engine is even loaded.
    std::unique_ptr<lumble::VoiceProbe> voices;
    if (!request.quick) {
        std::string problem;
        voices.reset(lumble::callPlugin<lumble::VoiceProbePluginEntry>(
            lumble::programFolder() / lumble::voiceProbePluginFile, lumble::voiceProbePluginEntry, problem));
        if (!voices)
            return fail("cannot check the recordings and the computer voice: " + problem);
    }
    // A sheet needs every item at the end; the text alone takes each group as it
    // is checked, and a large library is never held whole.
    const bool sheet = !request.sheet.empty();
    lumble::TextReportWriter report;
    const auto check = lumble::checkLibrary(lister, reader, request.words, pictures.get(), voices.get(),
                                            sheet ? nullptr : &report);
    if (check.problem != lumble::ListingProblem::none)
        return fail(lumble::libraryProblemText(check));

    if (!sheet) {
        report.write(std::cout, check);
        std::cout.flush();
        return report.exitStatus(check);
    }
    lumble::writeTextReport(std::cout, check);
    std::cout.flush();
    if (!lumble::writeSheet(request.sheet, decoder->sheetHtml(check)))
        return fail("cannot write the sheet " + request.sheet.string());
    return lumble::exitStatusOf(check);
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything is written; then every name reaches the terminal as text.
    std::ios::sync_with_stdio(false);
    const lumble::VisibleControls visibleOut(std::cout);
    const lumble::VisibleControls visibleErr(std::cerr);
    QCoreApplication::setApplicationName("lumble-check");
    const std::vector<std::string> given(argv, argv + argc);
    QStringList arguments;
    for (const auto& argument : given)
        arguments << QString::fromLocal8Bit(argument);

    QCommandLineParser parser;
    const Options options;
    declareCommandLine(parser, options);
    if (!parser.parse(arguments))
        return fail(parser.errorText().toStdString());
    const bool picturesDecoded = !parser.isSet("help") && !parser.isSet(options.quick) &&
                                 !parser.isSet(options.practice) &&
                                 (!parser.isSet(options.results) || parser.isSet(options.sheet));
    // Names and results alone need neither Qt's graphics nor a decoder.
    std::unique_ptr<lumble::CheckPictures> pictures;
    if (picturesDecoded) {
        std::string problem;
        pictures = openPictures(problem);
        if (!pictures)
            return fail("cannot check the pictures: " + problem);
    }
    const auto app =
        pictures ? pictures->application(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    if (parser.isSet("help"))
        parser.showHelp(0);
    const Request request = requestOf(parser, options, given);
    if (!request.problem.empty())
        return fail(request.problem);
    if (!request.practicePlayer.empty())
        return lumble::makePracticeList(request.words, request.practicePlayer);
    if (request.results)
        return lumble::checkResults(request.words, request.sheet, pictures.get());
    return runCheck(request, pictures.get());
}
