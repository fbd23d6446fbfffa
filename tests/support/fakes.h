#pragma once

#include "platform/random_source.h"
#include "platform/system_services.h"
#include "platform/window.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace lumble::testing {

// The value of one control in an array indexed by control.
template <typename Array> auto& at(Array& values, Control control)
{
    return values[static_cast<std::size_t>(control)];
}

// Draws the queued numbers in turn (each taken modulo n), then 0.
class ScriptedRandom : public RandomSource {
public:
    std::deque<std::size_t> draws;
    std::size_t below(std::size_t n) override
    {
        if (draws.empty())
            return 0;
        const auto draw = draws.front();
        draws.pop_front();
        return draw % n;
    }
};

class FakeSystem : public SystemServices {
public:
    explicit FakeSystem(std::filesystem::path folder, Size mainScreen = {1000, 800})
        : screen(mainScreen), folder_(std::move(folder))
    {
    }
    Size screen;
    int beeps = 0;
    std::vector<int> quits;
    std::vector<std::string> reports;

    void beep() override { ++beeps; }
    void quit(int exitStatus) override { quits.push_back(exitStatus); }
    Size mainScreenSize() const override { return screen; }
    std::filesystem::path applicationFolder() const override { return folder_; }
    void report(const std::string& problem) override { reports.push_back(problem); }

private:
    std::filesystem::path folder_;
};

// The main window's controls as plain values, with the design geometry.
class FakeWindow : public Window {
public:
    FakeWindow();

    std::vector<std::string> rows;
    int selectedRow = -1;
    Page currentPage = Page::start;
    bool handwritingChecked = false;
    std::vector<Size> shownPictures;
    std::array<Colour, controlCount> colours{};

    Rect geometry(Control control) const override { return at(rects_, control); }
    void setGeometry(Control control, Rect rect) override { at(rects_, control) = rect; }
    bool isVisible(Control control) const { return at(visible_, control); }
    void setVisible(Control control, bool visible) override { at(visible_, control) = visible; }
    std::string text(Control control) const { return at(texts_, control); }
    void setText(Control control, const std::string& text) override { at(texts_, control) = text; }
    void setTextColour(Control control, Colour colour) override { at(colours, control) = colour; }
    Page page() const override { return currentPage; }
    void setPage(Page page) override { currentPage = page; }
    void addWordListRow(const std::string& text) override { rows.push_back(text); }
    void selectWordListRow(int row) override { selectedRow = row < static_cast<int>(rows.size()) ? row : -1; }
    std::optional<std::string> selectedWordListText() const override;
    bool isHandwritingChecked() const override { return handwritingChecked; }
    bool showWordPicture(Picture* picture, Size size) override
    {
        shownPictures.push_back(size);
        return picture != nullptr;
    }

private:
    std::array<Rect, controlCount> rects_{};
    std::array<bool, controlCount> visible_{};
    std::array<std::string, controlCount> texts_{};
};

} // namespace lumble::testing
