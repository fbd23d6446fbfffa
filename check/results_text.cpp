/*
 * Turns a ResultsReport into text. writeResultsReport prints the summary line, then for each
 * player the games, the words missed most and the letters confused most, then one line per
 * problem. The small helpers are public, so other code can use the same dates, scores, counts and
 * key names.
 */
#include "check/results_text.h"

#include "game/results.h"

#include <algorithm>

namespace lumble {

namespace {

constexpr std::size_t longestShown = 10;

template <typename Item, typename Describe>
std::string listed(const std::vector<Item>& items, const Describe& describe)
{
    if (items.empty())
        return "none";
    std::string text;
    // At most ten entries, joined by commas with their counts, for example cat (3 times), dog
    // (once).
    for (std::size_t i = 0; i < std::min(items.size(), longestShown); ++i)
        text += (i > 0 ? ", " : "") + describe(items[i]) + " (" + timesText(items[i].times) + ")";
    return text;
}

} // namespace

std::string dateAndTime(std::chrono::system_clock::time_point time)
{
    return localTimeText(time, "%Y-%m-%d %H:%M");
}

std::string resultsSummary(const ResultsReport& report)
{
    // Adds an s for any count but one: 0 words, 1 word, 2 words.
    const auto counted = [](std::size_t count, const std::string& one) {
        return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
    };
    return counted(static_cast<std::size_t>(report.journals), "journal") + ", " +
           counted(report.rows, "word") + ", " + counted(report.players.size(), "player") + ".";
}

std::string gameScore(const GamePlayed& game)
{
    return scoreText(game.points, game.letters);
}

std::string timesText(int times)
{
    return times == 1 ? "once" : std::to_string(times) + " times";
}

std::string shownKey(const std::string& key)
{
    // A space is named, since printed bare it would not be seen.
    if (key == " ")
        return "space";
    // Borrows wrongKeysText's way of writing a key. A one-entry list pairing the key with x is
    // formatted, and the last two characters of the result are cut off.
    const auto written = wrongKeysText({{key, "x"}});
    return written.substr(0, written.size() - 2);
}

std::string confusionText(const WrongKey& key)
{
    return shownKey(key.expected) + " typed as " + shownKey(key.typed);
}

void writeResultsReport(std::ostream& out, const ResultsReport& report)
{
    out << "Results kept in " << report.folder.string() << ": " << resultsSummary(report) << '\n';
    for (const auto& player : report.players) {
        out << '\n' << player.player << "\n  Games played: " << player.games.size() << '\n';
        for (const auto& game : player.games)
            out << "    " << dateAndTime(game.started) << "  " << game.list << "  " << gameScore(game)
                << '\n';
        out << "  Words missed most: "
            << listed(player.missed, [](const MissedWord& missed) { return missed.word; }) << '\n';
        out << "  Letters confused most: " << listed(player.confused, [](const ConfusedLetter& confused) {
            return confusionText(confused.key);
        }) << '\n';
    }
    // A blank line sets the problems apart, and it is written only when there are some.
    if (!report.problems.empty())
        out << '\n';
    for (const auto& [file, problem] : report.problems)
        out << "problem: " << file << ": " << problem << '\n';
}

} // namespace lumble
