/*
 * Gives FakeWindow each control's designed geometry and visibility, and the text of the selected
 * row.
 */
#include "support/fakes.h"

#include "platform/control_design.h"

namespace lumble::testing {

FakeWindow::FakeWindow()
{
    for (const auto& design : controlDesigns) {
        at(rects_, design.control) = design.rect;
        at(visible_, design.control) = design.visible;
    }
}

std::optional<std::string> FakeWindow::selectedWordListText() const
{
    // selectWordListRow never stores an index at or past the row count, so a row that is not
    // negative can be read.
    if (selectedRow < 0)
        return std::nullopt;
    return rows[static_cast<std::size_t>(selectedRow)];
}

} // namespace lumble::testing
