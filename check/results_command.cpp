/*
 * Runs the --results and --practice commands of lumble-check. Results go to standard output, and
 * failures go to standard error with the lumble-check prefix. Each command returns 0 on success, 1
 * when problems were found and 2 when the check could not be made. Both first require the
 * library's results folder to exist.
 */
#include "check/results_command.h"

#include "check/practice_list.h"
#include "check/results_text.h"
#include "check/sheet_place.h"
#include "disk/disk_folder_lister.h"
#include "results/format/journal_name.h"

#include <iostream>

namespace lumble {

namespace {

constexpr int foundProblems = 1;
constexpr int cannotCheck = 2;

int fail(const std::string& message, int status)
{
    std::cerr << "lumble-check: " << message << '\n';
    return status;
}

bool hasResultsFolder(const std::filesystem::path& words)
{
    std::error_code error;
    // The error_code overload makes a missing or unreadable path count as no folder instead of
    // throwing.
    return std::filesystem::is_directory(words / resultsFolderName, error);
}

std::string noResultsText(const std::filesystem::path& words)
{
    return "no results are kept in " + words.string() + ": create the folder " +
           (words / resultsFolderName).string() + " to keep them";
}

} // namespace

int checkResults(const std::filesystem::path& words, const std::filesystem::path& sheet,
                 CheckPictures* pictures)
{
    if (!hasResultsFolder(words))
        return fail(noResultsText(words), cannotCheck);
    const auto report = readResults(words);
    if (!report.unreadable.empty())
        return fail(report.unreadable, cannotCheck);
    writeResultsReport(std::cout, report);
    // Flushed so the whole text report is out before any sheet failure is written to standard
    // error.
    std::cout.flush();
    if (!sheet.empty()) {
        if (!writeSheet(sheet, pictures->resultsSheetHtml(report, words)))
            return fail("cannot write the sheet " + sheet.string(), cannotCheck);
    }
    // Journal problems do not stop the report or the sheet; they only turn the status to 1.
    return report.problems.empty() ? 0 : foundProblems;
}

int makePracticeList(const std::filesystem::path& words, const std::string& player)
{
    if (!hasResultsFolder(words))
        return fail(noResultsText(words), cannotCheck);
    const DiskFolderLister lister;
    const auto outcome = writePracticeList(lister, words, player, std::chrono::system_clock::now());
    for (const auto& note : outcome.notes)
        std::cout << "not copied: " << note << '\n';
    // An empty list path means no list was written, and outcome.problem says why; this counts as
    // found problems, status 1.
    if (outcome.list.empty())
        return fail(outcome.problem, foundProblems);
    std::cout << "Wrote the word list " << outcome.list.filename().string() << " in " << words.string()
              << ": ";
    for (std::size_t i = 0; i < outcome.words.size(); ++i)
        std::cout << (i > 0 ? ", " : "") << outcome.words[i];
    // Example: the words cat and dog print as cat, dog (2 words).
    std::cout << " (" << outcome.words.size() << (outcome.words.size() == 1 ? " word).\n" : " words).\n");
    return 0;
}

} // namespace lumble
