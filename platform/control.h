#pragma once

#include <cstddef>

namespace lumble {

// The main window's controls, in the order they are created; their names,
// kinds and first looks are in their design table, controlDesigns.
enum class Control {
    pnlWordFlash,
    ddlWordLists,
    btnStart,
    WordButton,
    WordTextbox,
    txtInstructions,
    btnQuit,
    WordDisplay,
    txtWellDone,
    btnMore,
    txtFeedback,
    txtScore,
    txtYouScored,
    txtFeedbackMessage,
    chkboxHandwritingLetters,
    stinfo,
};

// stinfo is the last control.
inline constexpr std::size_t controlCount = static_cast<std::size_t>(Control::stinfo) + 1;

} // namespace lumble
