#include "game/adult_report.h"

namespace lumble {

void AdultReport::tell(const std::string& logged, const std::string& shown)
{
    log_.write(logged);
    window_.setText(Control::stinfo, shown);
}

} // namespace lumble
