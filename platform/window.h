#pragma once

#include "platform/control.h"
#include "platform/geometry.h"
#include "platform/page.h"
#include "platform/picture_source.h"

#include <optional>
#include <string>
#include <vector>

namespace lumble {

// What the game asks of the main window's controls. The game finds controls by
// name and changes them only through these operations.
class Window {
public:
    virtual ~Window() = default;

    virtual Rect geometry(Control control) const = 0;
    virtual void setGeometry(Control control, Rect rect) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    // Labels, button captions and the check box caption; always shown as plain text.
    virtual void setText(Control control, const std::string& text) = 0;
    virtual void setTextColour(Control control, Colour colour) = 0;

    virtual void setPage(Page page) = 0;

    virtual void addWordListRow(const std::string& text) = 0;
    virtual void clearWordListRows() = 0;
    virtual void selectWordListRow(int row) = 0;
    // The selected row's text, or nothing when the drop-down has no rows.
    virtual std::optional<std::string> selectedWordListText() const = 0;

    virtual bool isHandwritingChecked() const = 0;

    // Puts `picture`, scaled smoothly to `size`, into the picture well; a neutral
    // placeholder of that size when there is no picture or it cannot be decoded.
    // False when the placeholder was shown.
    virtual bool showWordPicture(Picture* picture, Size size) = 0;

    // The players page's question, over the whole screen like its buttons.
    virtual void setPlayersHeading(const std::string& text, Rect rect, int fontPixels) = 0;
    // Adds the next player's button, its name under a square of `pictureSide`
    // for the picture, empty until it is shown. Its press chooses the player by
    // the button's index.
    virtual void addPlayerButton(const std::string& name, Rect rect, int pictureSide, int fontPixels) = 0;
    // Puts `picture` fitted into the square of the player's button at `index`
    // (a placeholder without one). False when the placeholder was shown.
    virtual bool showPlayerPicture(std::size_t index, Picture* picture) = 0;
};

} // namespace lumble
