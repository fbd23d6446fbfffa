/*
 * Sends each problem message to the problem log and to the start page's information line.
 */
#include "game/adult_report.h"

namespace lumble {

std::string unexpectedFailureLine(const std::string& problem)
{
    return "unexpected failure: " + problem;
}

void AdultReport::tell(const std::string& logged, const std::string& shown)
{
    log_.write(logged);
    window_.setText(Control::stinfo, shown);
}

} // namespace lumble
