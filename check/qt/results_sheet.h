#pragma once

#include "check/results_report.h"

#include <QString>

namespace lumble {

// The results report as one self-contained HTML page that prints on A4: a page
// per player, with the picture of each word missed most. `words` is the library
// the pictures are taken from. It loads nothing.
QString resultsSheetHtml(const ResultsReport& report, const std::filesystem::path& words);

} // namespace lumble
