#pragma once

#include "check/results_report.h"

#include <ostream>
#include <string>

namespace lumble {

// Player by player: the games played (date, list, score), the words missed most
// and the letters confused most; then one line for each journal that did not read whole.
void writeResultsReport(std::ostream& out, const ResultsReport& report);

// "2 journals, 120 words, 1 player."
std::string resultsSummary(const ResultsReport& report);
// "2026-12-14 09:05", in local time.
std::string dateAndTime(std::chrono::system_clock::time_point time);
// "7 out of 10"
std::string gameScore(const GamePlayed& game);
// "3 times", "once"
std::string timesText(int times);
// A key as the adult reads it: a space or a control character named or escaped.
std::string shownKey(const std::string& key);
// "c typed as k"
std::string confusionText(const WrongKey& key);

} // namespace lumble
