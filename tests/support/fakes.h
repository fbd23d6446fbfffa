/*
 * Test doubles for the game's services and main window, each recording what it is told in public
 * fields that tests read or set. FakeDesktop owns the recording services and a program folder and
 * combines them with the caller's lister, reader, pictures and random source into GameServices.
 * FakeWindow keeps per-control values in arrays indexed through `at`, starting from the control
 * designs.
 */
#pragma once

#include "game/game_services.h"
#include "platform/window.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace lumble::testing {

// The value of one control in an array indexed by control.
template <typename Array> auto& at(Array& values, Control control)
{
    // Indexes with operator[], so the control must be below the array's size.
    return values[static_cast<std::size_t>(control)];
}

// Draws the queued numbers in turn (each taken modulo n), then 0.
class ScriptedRandom : public RandomSource {
public:
    std::deque<std::size_t> draws;
    std::size_t below(std::size_t n) override
    {
        // With nothing queued, 0 is returned without using n.
        if (draws.empty())
            return 0;
        const auto draw = draws.front();
        draws.pop_front();
        // The modulo keeps the draw below n: 7 drawn with n = 3 gives 1; n must not be zero when a
        // draw is queued.
        return draw % n;
    }
};

class FakeSound : public Sound {
public:
    int beeps = 0;
    std::vector<Voice> said;
    int stops = 0;
    std::vector<Voice> prepared;

    void beep() override { ++beeps; }
    void say(const Voice& voice) override { said.push_back(voice); }
    void stopVoice() override { ++stops; }
    void prepare(const Voice& voice) override { prepared.push_back(voice); }
};

class FakeScreen : public Screen {
public:
    Size size;
    Size mainScreenSize() const override { return size; }
};

class FakeExit : public ProgramExit {
public:
    std::vector<int> statuses;
    void quit(int exitStatus) override { statuses.push_back(exitStatus); }
};

class FakeLog : public ProblemLog {
public:
    std::vector<std::string> lines;
    void write(const std::string& problem) override { lines.push_back(problem); }
};

// Keeps every finished word told, in order.
class FakeJournal : public WordJournal {
public:
    std::vector<FinishedWord> words;
    void wordFinished(FinishedWord word) override { words.push_back(std::move(word)); }
};

// A clock that shows what the test sets, one second later at each look.
class SteppingClock : public Clock {
public:
    mutable std::chrono::system_clock::time_point time;
    // Mutable so the const now() can advance: set to T, the first look returns T + 1s and the next
    // T + 2s, so no two looks are equal.
    std::chrono::system_clock::time_point now() const override { return time += std::chrono::seconds(1); }
};

// The desktop a game runs on, every service recorded instead of performed.
class FakeDesktop {
public:
    // The main screen defaults to 1000 by 800.
    explicit FakeDesktop(std::filesystem::path programFolder, Size mainScreen = {1000, 800})
        : folder(std::move(programFolder))
    {
        screen.size = mainScreen;
    }

    GameServices services(const FolderLister& lister, const TextFileReader& reader,
                          const PictureSource& pictures, RandomSource& random)
    {
        // Order must match GameServices' members.
        return {lister, reader, pictures, random, sound, screen, exit, log, journal, clock, folder};
    }

    FakeSound sound;
    FakeScreen screen;
    FakeExit exit;
    FakeLog log;
    FakeJournal journal;
    SteppingClock clock;
    std::filesystem::path folder;
};

// The main window's controls as plain values, with the design geometry.
class FakeWindow : public Window {
public:
    FakeWindow();

    std::vector<std::string> rows;
    // -1 means no row is selected.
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
    void setPage(Page page) override { currentPage = page; }
    void addWordListRow(const std::string& text) override { rows.push_back(text); }
    void clearWordListRows() override
    {
        rows.clear();
        selectedRow = -1;
    }
    // A row past the end clears the selection; a negative row is stored as given and still reads
    // as none.
    void selectWordListRow(int row) override { selectedRow = row < static_cast<int>(rows.size()) ? row : -1; }
    std::optional<std::string> selectedWordListText() const override;
    bool isHandwritingChecked() const override { return handwritingChecked; }
    bool showWordPicture(Picture* picture, Size size) override
    {
        // The asked size is recorded even when there is no picture; the result tells whether one
        // was shown.
        shownPictures.push_back(size);
        return picture != nullptr;
    }

    struct PlayerButton {
        std::string name;
        Rect rect;
        bool picture = false;
    };
    std::string playersHeading;
    std::vector<PlayerButton> playerButtons;
    // Only the text is kept; the rect and number are ignored.
    void setPlayersHeading(const std::string& text, Rect, int) override { playersHeading = text; }
    void addPlayerButton(const std::string& name, Rect rect, int, int) override
    {
        playerButtons.push_back({name, rect, false});
    }
    bool showPlayerPicture(std::size_t index, Picture* picture) override
    {
        // at() throws std::out_of_range for an index with no button.
        playerButtons.at(index).picture = picture != nullptr;
        return picture != nullptr;
    }

private:
    // Value-initialized, then filled from the control designs by the constructor.
    std::array<Rect, controlCount> rects_{};
    std::array<bool, controlCount> visible_{};
    std::array<std::string, controlCount> texts_{};
};

} // namespace lumble::testing
