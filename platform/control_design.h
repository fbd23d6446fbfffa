#pragma once

#include "platform/control.h"
#include "platform/geometry.h"
#include "platform/page.h"

#include <array>
#include <optional>
#include <string_view>

namespace lumble {

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour green{0, 255, 0};
inline constexpr Colour red{255, 0, 0};

// pnlWordFlash's size: the pages are designed on it, and the window opens at it.
inline constexpr Size panelSize{1000, 800};

// What kind of thing a control is; the Qt shell makes a widget of each kind.
enum class ControlKind { pagePanel, dropDown, button, label, phraseLabel, pictureWell, checkBox };

// A control as the main window is created: the real window builds its widgets
// from this, and the tests' fake window starts from it.
struct ControlDesign {
    Control control;
    // The control's object name, which the end-to-end tests and screen readers see.
    std::string_view name;
    ControlKind kind;
    // Nothing for pnlWordFlash itself, which sits on the window.
    std::optional<Page> page;
    Rect rect;
    bool visible;
    std::string_view text;
    // 0: the system font.
    int fontPixels;
    // Nothing: the platform's own colour.
    std::optional<Colour> colour;
};

// In creation order, which is the order of Control.
// clang-format off
inline constexpr std::array<ControlDesign, controlCount> controlDesigns = {{
    {Control::pnlWordFlash, "pnlWordFlash", ControlKind::pagePanel, std::nullopt, {0, 0, panelSize.width, panelSize.height}, true, "", 0, std::nullopt},
    {Control::ddlWordLists, "ddlWordLists", ControlKind::dropDown, Page::start, {100, 400, 800, 60}, true, "", 48, std::nullopt},
    {Control::btnStart, "btnStart", ControlKind::button, Page::start, {350, 600, 300, 60}, true, "Start", 48, std::nullopt},
    {Control::WordButton, "WordButton", ControlKind::button, Page::word, {0, 700, 1000, 100}, true, "next", 64, std::nullopt},
    {Control::WordTextbox, "WordTextbox", ControlKind::phraseLabel, Page::word, {0, 400, 1000, 300}, true, "Word", 36, black},
    {Control::txtInstructions, "txtInstructions", ControlKind::label, Page::start, {100, 182, 800, 120}, true, "Choose a list then press 'Start'", 48, black},
    {Control::btnQuit, "btnQuit", ControlKind::button, Page::start, {350, 672, 300, 60}, true, "Quit", 48, std::nullopt},
    {Control::WordDisplay, "WordDisplay", ControlKind::pictureWell, Page::word, {484, 126, 32, 32}, true, "", 0, std::nullopt},
    {Control::txtWellDone, "txtWellDone", ControlKind::label, Page::word, {0, 0, 1000, 100}, false, "Well Done!", 64, green},
    {Control::btnMore, "btnMore", ControlKind::button, Page::results, {120, 620, 800, 60}, true, "More...", 48, std::nullopt},
    {Control::txtFeedback, "txtFeedback", ControlKind::label, Page::results, {120, 120, 800, 60}, true, "Well Done!", 64, green},
    {Control::txtScore, "txtScore", ControlKind::label, Page::results, {120, 350, 800, 60}, true, "score", 48, black},
    {Control::txtYouScored, "txtYouScored", ControlKind::label, Page::results, {120, 250, 800, 60}, true, "You Scored", 48, black},
    {Control::txtFeedbackMessage, "txtFeedbackMessage", ControlKind::label, Page::results, {120, 450, 800, 60}, true, "feedback", 48, black},
    {Control::chkboxHandwritingLetters, "chkboxHandwritingLetters", ControlKind::checkBox, Page::start, {723, 602, 177, 20}, false, "HandwritingLetters", 0, std::nullopt},
    {Control::stinfo, "stinfo", ControlKind::label, Page::start, {200, 760, 600, 20}, true, "", 0, black},
}};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < controlCount; ++i) {
            if (static_cast<std::size_t>(controlDesigns[i].control) != i)
                return false;
        }
        return true;
    }(),
    "controlDesigns lists the controls in the order of Control");

inline constexpr const ControlDesign& controlDesign(Control control)
{
    return controlDesigns[static_cast<std::size_t>(control)];
}

} // namespace lumble
