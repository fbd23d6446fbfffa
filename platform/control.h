#pragma once

#include <array>
#include <string_view>

namespace lumble {

// The main window's controls, in the order they are created.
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

inline constexpr auto controlNames = std::to_array<std::string_view>({
    "pnlWordFlash",
    "ddlWordLists",
    "btnStart",
    "WordButton",
    "WordTextbox",
    "txtInstructions",
    "btnQuit",
    "WordDisplay",
    "txtWellDone",
    "btnMore",
    "txtFeedback",
    "txtScore",
    "txtYouScored",
    "txtFeedbackMessage",
    "chkboxHandwritingLetters",
    "stinfo",
});
inline constexpr std::size_t controlCount = controlNames.size();

constexpr std::string_view controlName(Control control)
{
    return controlNames[static_cast<std::size_t>(control)];
}

} // namespace lumble
