// lumble-words: makes a word list for Lumble from typed words, each with a
// picture found for it among Debian's emoji and clip art, without a network;
// with --make-list on the command line, otherwise in its window.
#include "editor/cldr/cldr_annotations.h"
#include "editor/cli/entry_lines.h"
#include "editor/clipart/debian_clip_art.h"
#include "editor/emoji_pictures.h"
#include "editor/in_quotes.h"
#include "editor/list_writer.h"
#include "editor/make_list.h"
#include "editor/window/run_window.h"
#include "speech/desktop_language.h"
#include "speech/language_tag.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

// Exit statuses, as the help text states: 0 when every entry got a picture, 1 when some were left
// out, 2 when nothing was written.
constexpr int someWithoutPicture = 1;
constexpr int cannotMakeList = 2;

// Prints the message to standard error after the program's name and gives the nothing-written
// status, so a caller can return its result directly.
int fail(const std::string& message)
{
    std::cerr << "lumble-words: " << message << '\n';
    return cannotMakeList;
}

// The parser is given these options and later asked about them through the same objects, so they
// must live as long as the parser.
struct Options {
    QCommandLineOption library{"library", "The word library to write the list into.", "FOLDER"};
    QCommandLineOption makeList{
        "make-list", "Make a new word list of this name; an existing one is never replaced.", "NAME"};
    QCommandLineOption language{"language",
                                "The language of the words and of the computer voice "
                                "(default: the desktop's).",
                                "LANG"};
    QCommandLineOption group{"group", "The word group the pictures go in (default: words).", "GROUP"};
    QCommandLineOption from{"from", "Read the entries from FILE, one a line (\"-\": standard input).",
                            "FILE"};
};

void declareCommandLine(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(
        "Makes a Lumble word list with a picture for every word.\n"
        "An entry is a word (ship) or a phrase with its word between asterisks (I can see a *ship*).\n"
        "Exit status: 0 every entry has its picture, 1 some had none and were left out, 2 nothing was "
        "written.");
    parser.addHelpOption();
    parser.addOptions({options.library, options.makeList, options.language, options.group, options.from});
    parser.addPositionalArgument("ENTRY", "A word or a phrase with its word between asterisks.",
                                 "[ENTRY...]");
}

// A language tag as .speak and CLDR take it: letters, digits, "-" and "_".
bool isLanguageTag(const std::string& tag)
{
    // Only letters, digits, '-' and '_', at most 35 of them. The tag is joined into CLDR file
    // paths such as annotations/fr_CA.xml, and with no '/' or '.' it stays one plain file name.
    return !tag.empty() && tag.size() <= 35 && std::all_of(tag.begin(), tag.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

lumble::ReadEntries entriesOf(const QCommandLineParser& parser, const Options& options)
{
    lumble::ReadEntries read;
    // Lines from --from come first and positional arguments after them, so a duplicate is caught
    // across both.
    if (parser.isSet(options.from)) {
        // encodeName turns the Qt string into the local 8-bit form the file system uses for names.
        const std::string file = QFile::encodeName(parser.value(options.from)).toStdString();
        if (file == "-") {
            read = lumble::readEntryLines(std::cin, "standard input");
        } else {
            std::ifstream text(file);
            // An unreadable file is reported before any argument is looked at.
            if (!text)
                return {{}, "cannot read the entries in " + file};
            read = lumble::readEntryLines(text, file);
        }
    }
    std::vector<std::string> typed;
    for (const auto& argument : parser.positionalArguments())
        typed.push_back(argument.toStdString());
    lumble::addEntries(read, typed);
    // With no problem and no entries there is nothing to make, and that is an error rather than an
    // empty list.
    if (read.problem.empty() && read.entries.empty())
        read.problem = "give the entries as arguments or with --from FILE";
    return read;
}

int report(const lumble::ListRequest& request, const lumble::ListOutcome& outcome)
{
    // makeList's lines are flushed first so they come before any error printed to standard error.
    for (const auto& line : outcome.lines)
        std::cout << line << '\n';
    std::cout.flush();
    if (outcome.written == 0) {
        // With nothing written, status 1 means every entry lacked a picture, and 2 means some
        // other problem. For example, 3 entries with 3 missing give 1, but 3 entries with 1
        // missing give 2.
        const bool nonePictured = outcome.missing.size() == request.entries.size();
        fail(outcome.problem);
        return nonePictured ? someWithoutPicture : cannotMakeList;
    }
    std::cout << "Wrote the list \"" << request.name << "\" with " << outcome.written << " pictures in "
              << (request.library / request.name / request.group).string() << ".\n";
    if (outcome.missing.empty())
        return 0;
    std::cout << "Left out for want of a picture:";
    for (std::size_t i = 0; i < outcome.missing.size(); ++i)
        std::cout << (i == 0 ? " " : ", ") << outcome.missing[i];
    std::cout << ".\n";
    return someWithoutPicture;
}

int run(const QCommandLineParser& parser, const Options& options)
{
    // Both options are required, and their absence fails before anything is read.
    if (!parser.isSet(options.library) || !parser.isSet(options.makeList))
        return fail("say which library and which list: --library FOLDER --make-list NAME");
    lumble::ListRequest request;
    request.library = QFile::encodeName(parser.value(options.library)).toStdString();
    request.name = parser.value(options.makeList).toStdString();
    request.group = parser.isSet(options.group) ? parser.value(options.group).toStdString() : "words";
    // Without --language, the desktop's language is taken from the environment and then checked
    // like a given one.
    request.language = parser.isSet(options.language) ? parser.value(options.language).toStdString()
                                                      : lumble::desktopLanguage(lumble::processEnvironment);
    // The list and group names are checked as folder names before any entry is read, and the first
    // problem is the one reported.
    for (const auto& [name, kind] :
         {std::pair{&request.name, lumble::FolderKind::list}, {&request.group, lumble::FolderKind::group}}) {
        if (const auto problem = lumble::nameProblem(*name, kind); !problem.empty())
            return fail(problem.english());
    }
    if (!isLanguageTag(request.language))
        return fail(lumble::inQuotes(request.language) + " is not a language tag such as en, fr or pt-BR");
    auto read = entriesOf(parser, options);
    if (!read.problem.empty())
        return fail(read.problem);
    request.entries = std::move(read.entries);
    // Checked after the entries parse, so a bad entry is reported even when the list is also
    // blocked.
    if (const auto blocked = lumble::listBlocked(request.library, request.name); !blocked.empty())
        return fail(blocked.english());

    const auto folder = lumble::emojiPictureFolder(lumble::debianGems);
    if (!folder)
        return fail("the emoji pictures are missing: install the Debian package ruby-gemojione");
    auto annotations = lumble::readEmojiAnnotations(lumble::debianCldr, request.language);
    // An empty result is blamed on the package only when its annotations folder is absent.
    // Otherwise the language has no names, which the check below reports.
    if (annotations.empty() && !std::filesystem::exists(lumble::debianCldr / "annotations"))
        return fail("the emoji names are missing: install the Debian package unicode-cldr-core");
    lumble::PictureFinder pictures(std::move(annotations), request.language, *folder);
    if (pictures.empty())
        return fail("there are no emoji names in the language \"" + request.language + "\"");
    // The clip art's titles are English: in another language, only for its
    // words that are English too ("table").
    lumble::addDebianClipArt(pictures, request.language);
    return report(request, lumble::makeList(request, pictures));
}

// The command line only makes lists; the window is for everything else.
bool wantsWindow(int argc, char** argv)
{
    // Any argument beginning with --make-list, including --make-list=NAME, or one asking for help
    // selects the command line. Without one the window opens, whatever other options are given.
    return std::none_of(argv + 1, argv + argc, [](const char* argument) {
        return std::strncmp(argument, "--make-list", 11) == 0 || std::strcmp(argument, "--help") == 0 ||
               std::strcmp(argument, "-h") == 0;
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsWindow(argc, argv))
        return lumble::runWindow(argc, argv);
    // The window path never builds this QCoreApplication; runWindow gets the raw arguments
    // instead.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("lumble-words");
    QCommandLineParser parser;
    const Options options;
    declareCommandLine(parser, options);
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText().toStdString());
    // showHelp prints the help and ends the process with status 0.
    if (parser.isSet("help"))
        parser.showHelp(0);
    return run(parser, options);
}
