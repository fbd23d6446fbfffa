#pragma once

#include "platform/problem_log.h"
#include "platform/window.h"

#include <string>

namespace lumble {

// The one way the game tells the adult of a problem: a line in the problem log,
// with full paths, and, where the adult will look, the start page's information line.
// The log's line for a failure nothing expected, caught where events are dispatched.
std::string unexpectedFailureLine(const std::string& problem);

class AdultReport {
public:
    AdultReport(ProblemLog& log, Window& window) : log_(log), window_(window) {}

    // `logged` in the log, `shown` on the start page.
    void tell(const std::string& logged, const std::string& shown);
    void tell(const std::string& problem) { tell(problem, problem); }
    // Only in the log: what the child's page has no room for.
    void log(const std::string& problem) { log_.write(problem); }

private:
    ProblemLog& log_;
    Window& window_;
};

} // namespace lumble
