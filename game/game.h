#pragma once

#include "game/adult_report.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "platform/window.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumble {

// The main window's handlers and methods: the whole game, played through the
// platform interfaces so it runs the same with real widgets and with fakes.
class Game {
public:
    Game(Window& window, const GameServices& services);

    void Open();
    void btnStart_Action();
    void WordButton_Action();
    void btnQuit_Action();
    void btnMore_Action();
    void chkboxHandwritingLetters_Action();
    // A press of the players page's button at `index`: that child plays.
    void playerButton_Action(std::size_t index);
    // Shows the next child's picture on the players page, which shows their names
    // first: a class's photos take far longer to decode than the page to draw.
    // True while pictures are left to show.
    bool showNextPlayerPicture();
    // The players page's button at `index` pressed, or reached by the arrows or Tab:
    // the computer voice says that child's name, for a child who cannot read it.
    void sayPlayerName(std::size_t index);
    // `key` is the typed text; true: the key was handled (always).
    bool KeyDown(std::string_view key, bool commandKey);
    // A press of the picture or the phrase: the word's voice again, from its start.
    void sayWordAgain();

    // After an unexpected failure inside a handler: back to a clean start page,
    // with the problem said where the adult will see it.
    void recoverFromFailure(const std::string& problem);
    // A recording that cannot be played, or a language no computer voice speaks, told once to the adult.
    void reportVoiceProblem(const std::string& problem);
    // Results asked for with a .results folder that cannot be written, told once to the adult:
    // `logged` with full paths, `shown` on the start page.
    void reportResultsProblem(const std::string& logged, const std::string& shown);

    const GameState& state() const { return state_; }

private:
    bool WordSelect();
    void PositionStartScreen();
    void PositionWordControls();
    void PositionWordFeedback();
    void PositionPlayersPage();
    void checkLetter(const std::string& letter, bool hint);

    std::filesystem::path wordsFolder() const;
    void showPhraseWarning(const std::optional<std::string>& warning);
    void advanceFromFinishedWord();
    void showResults();
    void refreshWordPage();
    void sayPresentedWord();
    // The next word's voice made ready while this one is spelled.
    void prepareNextVoice();
    void moveTo(Control control, Point at);
    void showPage(Page page);
    // The drop-down's rows for whoever plays, the list chosen before kept where it shows.
    void fillWordLists();
    void reportUnshownPicture();
    void reportUnreadableFolder(const std::filesystem::path& folder);
    void describeLibrary(std::size_t wordListCount, ListingProblem problem);

    Window& window_;
    GameServices services_;
    AdultReport report_;
    GameState state_;
};

} // namespace lumble
