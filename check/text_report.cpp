/*
 * Writes a word library check as indented plain text: the library head and findings, then each
 * list, its groups and one line per item with its findings below, then the summary line.
 * writeTextReport does this from a finished LibraryCheck. TextReportWriter does it as the check
 * proceeds: it turns each group into text when it is checked and holds these pieces until its list
 * is done, then places them after the list head. The counts it keeps, plus the library's own
 * findings, give the summary and the exit status.
 */
#include "check/text_report.h"

#include "check/item_text.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <iterator>

namespace lumble {

namespace {

std::string counted(int count, const std::string& one, const std::string& many)
{
    // Picks the singular only for exactly one, so a count of 0 uses the plural.
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void writeFindings(std::ostream& out, const std::vector<Finding>& findings, const std::string& indent)
{
    for (const auto& finding : findings) {
        const auto text = describe(finding);
        out << indent << (isProblem(finding.kind) ? "problem: " : "note: ") << text.what << '\n'
            << indent << "  what to do: " << text.advice << '\n';
    }
}

void writeItem(std::ostream& out, const CheckedItem& item)
{
    out << "    " << item.name << ": ";
    // A skipped item has no phrase, spelling, points or voice, but its picture facts are still
    // shown.
    if (item.plays.empty()) {
        out << "skipped";
    } else {
        out << shownPhrase(item) << " \u2014 spell " << wordToSpellText(item) << " \u2014 "
            << pointsText(item);
    }
    if (const auto picture = pictureText(item.picture); !picture.empty())
        out << " \u2014 " << picture;
    if (!item.plays.empty())
        out << " \u2014 voice: " << voiceText(item);
    out << '\n';
    writeFindings(out, item.findings, "      ");
}

void writeHead(std::ostream& out, const LibraryCheck& check)
{
    out << "Word library " << toNfc(check.words.string()) << '\n';
    writeFindings(out, check.findings, "  ");
}

void writeListHead(std::ostream& out, const CheckedList& list)
{
    out << '\n' << list.entry.name << '\n';
    writeFindings(out, list.findings, "  ");
}

void writeGroup(std::ostream& out, const CheckedGroup& group)
{
    out << "  " << group.entry.name << '\n';
    writeFindings(out, group.findings, "    ");
    for (const auto& item : group.items)
        writeItem(out, item);
}

void writeSummary(std::ostream& out, const CheckCounts& counts)
{
    out << '\n' << summaryLine(counts) << '\n';
}

} // namespace

void writeTextReport(std::ostream& out, const LibraryCheck& check)
{
    writeHead(out, check);
    for (const auto& list : check.lists) {
        writeListHead(out, list);
        for (const auto& group : list.groups)
            writeGroup(out, group);
    }
    writeSummary(out, countOf(check));
}

template <typename Write> std::string TextReportWriter::linesOf(Write write)
{
    std::ostringstream lines;
    write(lines);
    return std::move(lines).str(); // the stream's own text, not a copy of it
}

void TextReportWriter::groupChecked(const CheckedGroup& group)
{
    // Group text waits in groupPieces_ because the list's head, with the list's findings, is
    // written only in listChecked.
    groupPieces_.push_back(linesOf([&group](std::ostream& out) { writeGroup(out, group); }));
    counts_ += countOf(group);
}

void TextReportWriter::listChecked(const CheckedList& list)
{
    pieces_.push_back(linesOf([&list](std::ostream& out) { writeListHead(out, list); }));
    // The list head goes first, then its groups in the order they were checked. Clearing
    // groupPieces_ readies it for the next list.
    std::move(groupPieces_.begin(), groupPieces_.end(), std::back_inserter(pieces_));
    groupPieces_.clear();
    counts_ += countOf(list.findings);
    ++counts_.lists;
}

CheckCounts TextReportWriter::countsWith(const LibraryCheck& check) const
{
    // Library-level findings are known only at the end, so they are added to a copy rather than to
    // counts_.
    CheckCounts counts = counts_;
    counts += countOf(check.findings);
    return counts;
}

void TextReportWriter::write(std::ostream& out, const LibraryCheck& check) const
{
    writeHead(out, check);
    for (const auto& piece : pieces_)
        out << piece;
    writeSummary(out, countsWith(check));
}

int TextReportWriter::exitStatus(const LibraryCheck& check) const
{
    return exitStatusOf(check.problem, countsWith(check));
}

std::string summaryLine(const CheckCounts& counts)
{
    // Example: 1 word list, 2 groups, 5 word items: 0 problems, 1 note.
    return counted(counts.lists, "word list, ", "word lists, ") +
           counted(counts.groups, "group, ", "groups, ") +
           counted(counts.items, "word item: ", "word items: ") +
           counted(counts.problems, "problem, ", "problems, ") + counted(counts.notes, "note.", "notes.");
}

std::string libraryProblemText(const LibraryCheck& check)
{
    const std::string folder = toNfc(check.words.string());
    switch (check.problem) {
    case ListingProblem::missing:
        return "There is no word library at " + folder + ".";
    case ListingProblem::notAFolder:
        return folder + " is a file, not a word library folder.";
    case ListingProblem::unreadable:
        return "The word library " + folder + " cannot be read; let everyone read it (chmod a+rx).";
    // With no listing problem there is nothing to say, and the empty string is returned.
    case ListingProblem::none:
        break;
    }
    return {};
}

} // namespace lumble
