/*
 * Runs the whole game over the window and the platform services: opening the library, the players
 * page, the start page, word pages and results. The steps themselves (choosing players, starting a
 * game, presenting words, applying letters) live in GameState functions; these methods feed them
 * input and put their results on the window, in sound and in the journal. state_.page mirrors the
 * window's page, and every handler checks it before acting. A word page is built in a fixed order:
 * present the word, set the phrase text, lay out around it, say it, prepare the next word's voice.
 */
#include "game/game.h"

#include "game/game_steps.h"
#include "game/letter_check.h"
#include "game/phrase.h"
#include "game/results.h"
#include "game/word_voice.h"
#include "layout/page_layouts.h"
#include "layout/player_grid.h"
#include "library/folder_item_list.h"
#include "library/players.h"
#include "library/unreadable_folder_noter.h"
#include "library/word_gathering.h"
#include "platform/control_design.h"
#include "platform/words_folder.h"
#include "text/unicode_text.h"

namespace lumble {

namespace {

// Laid out like a real picture when a word item cannot be decoded as one.
constexpr Size placeholderPictureSize{400, 400};

// Keeps only the width and height of a rectangle, for layouts that take control sizes and return
// positions.
Size sizeOf(const Rect& rect)
{
    return {rect.width, rect.height};
}

// Each message ends with "at " or "in " because describeLibrary appends the words folder's path; a
// listing with no problem but no lists falls through to the last message.
std::string describeListingProblem(ListingProblem problem)
{
    switch (problem) {
    case ListingProblem::missing:
        return "No word library: there is no folder named words at ";
    case ListingProblem::notAFolder:
        return "No word library: words is a file, not a folder, at ";
    case ListingProblem::unreadable:
        return "No word library: the words folder cannot be read at ";
    case ListingProblem::none:
        break;
    }
    return "No word lists found in ";
}

} // namespace

Game::Game(Window& window, const GameServices& services)
    : window_(window), services_(services), report_(services.log, window)
{
}

std::filesystem::path Game::wordsFolder() const
{
    return services_.programFolder / wordsFolderName;
}

// The substitution table starts empty, so KeyDown can look it up before the check box has ever
// been touched.
void Game::Open()
{
    state_.CharacterSubstitution.emplace();
    const auto listing = services_.lister.list(wordsFolder());
    state_.wordLists = FolderItemList(listing);
    state_.players = gatherPlayers(services_.lister, wordsFolder());
    fillWordLists();
    describeLibrary(state_.wordLists.size(), listing.problem);
    PositionStartScreen();
    // When pageBeforeGame says children choose first, the players page is laid out and shown over
    // the start page just positioned.
    if (pageBeforeGame(state_) == Page::players) {
        PositionPlayersPage();
        showPage(Page::players);
    }
}

// The chosen text is read before the rows are cleared; if it shows again, that row stays selected
// (the last match, as the loop does not stop), otherwise row 0. Example: "animals" chosen, new
// rows ["colours","animals"] gives row 1.
void Game::fillWordLists()
{
    const auto chosen = window_.selectedWordListText();
    window_.clearWordListRows();
    const auto shown = wordListsFor(state_.wordLists, state_.players, state_.player);
    int row = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        window_.addWordListRow(shown[i]);
        if (chosen && shown[i] == *chosen)
            row = static_cast<int>(i);
    }
    window_.selectWordListRow(row);
}

// One button per player, in players order, showing names only; pictures arrive one at a time
// through showNextPlayerPicture.
void Game::PositionPlayersPage()
{
    const auto grid =
        playerGridLayout(services_.screen.mainScreenSize(), static_cast<int>(state_.players.size()));
    window_.setPlayersHeading("Who is playing?", grid.heading, grid.headingFontPixels);
    for (std::size_t i = 0; i < state_.players.size(); ++i)
        window_.addPlayerButton(state_.players[i].name, grid.buttons[i], grid.pictureSide,
                                grid.nameFontPixels);
}

// playerPicturesShown is the index of the next picture. Example: with 3 players, the calls return
// true, true, false, and any later call returns false at once without touching the window.
bool Game::showNextPlayerPicture()
{
    if (state_.playerPicturesShown >= state_.players.size())
        return false;
    const auto& player = state_.players[state_.playerPicturesShown];
    const auto picture = services_.pictures.open(player.picture);
    if (!window_.showPlayerPicture(state_.playerPicturesShown, picture.get()))
        report_.tell("not a picture, shown as a grey square: " + player.picture.path.string(),
                     "Not a picture, shown as a grey square: " + std::string(playersFolderName) + "/" +
                         player.picture.name);
    return ++state_.playerPicturesShown < state_.players.size();
}

// The word lists are refilled because the lists shown depend on the chosen player.
void Game::playerButton_Action(std::size_t index)
{
    if (state_.page != Page::players)
        return;
    choosePlayer(state_, index);
    fillWordLists();
    showPage(Page::start);
}

void Game::sayPlayerName(std::size_t index)
{
    if (state_.page != Page::players || index >= state_.players.size())
        return;
    // In the desktop's language, as a .speak without a language says a list's words;
    // a name said while another is said replaces it.
    services_.sound.say(Speech{"", state_.players[index].name, ""});
}

void Game::describeLibrary(std::size_t wordListCount, ListingProblem problem)
{
    const std::string folder = toNfc(wordsFolder().string());
    // With no word lists the reason goes to the log and the start page; otherwise only the
    // information line changes. Example: 1 gives "(1 word list)", 3 gives "(3 word lists)".
    if (wordListCount == 0) {
        report_.tell(describeListingProblem(problem) + folder);
        return;
    }
    window_.setText(Control::stinfo, "Word library: " + folder + " (" + std::to_string(wordListCount) +
                                         (wordListCount == 1 ? " word list)" : " word lists)"));
}

void Game::btnStart_Action()
{
    const auto chosen = window_.selectedWordListText();
    auto wordFolder = chosen ? childNamed(services_.lister, wordsFolder(), *chosen) : std::nullopt;
    const UnreadableFolderNoter noter(services_.lister);
    std::vector<FolderEntry> items;
    // Reset so the language of a list played before does not carry over when no folder is found.
    state_.speechLanguage.reset();
    if (wordFolder) {
        items = gatherWordItems(noter, wordFolder->path);
        state_.speechLanguage = speechLanguageOf(services_.reader, wordFolder->path);
    }
    for (const auto& folder : noter.unreadable())
        reportUnreadableFolder(folder);
    // The game starts even with no folder and no items, so WordSelect decides whether anything can
    // be played.
    startGame(state_, std::move(wordFolder), std::move(items), services_.random, services_.clock.now());
    if (WordSelect()) {
        showPage(Page::word);
        return;
    }
    services_.sound.beep();
    // The "no pictures" message is left out when unreadable folders were just reported, as they
    // may be the reason.
    if (chosen && noter.unreadable().empty()) {
        report_.tell("The word list " + *chosen + " has no pictures to play.");
    }
}

void Game::reportUnreadableFolder(const std::filesystem::path& folder)
{
    // The start page shows the path relative to the program folder; the log keeps the full path.
    const auto shown = folder.lexically_relative(services_.programFolder);
    report_.tell("cannot read the folder " + folder.string(),
                 "Cannot read the folder " + toNfc(shown.string()));
}

void Game::WordButton_Action()
{
    // On a finished word the button moves on; otherwise it gives the expected letter as a hint.
    if (state_.boolWordFinished) {
        advanceFromFinishedWord();
        return;
    }
    checkLetter(expectedLetter(state_), true);
}

void Game::btnQuit_Action()
{
    services_.sound.stopVoice();
    services_.exit.quit(0);
}

void Game::btnMore_Action()
{
    services_.sound.stopVoice();
    showPage(pageBeforeGame(state_));
}

void Game::sayWordAgain()
{
    if (state_.page == Page::word && state_.voice)
        services_.sound.say(*state_.voice);
}

void Game::chkboxHandwritingLetters_Action()
{
    // emplace empties the table on every toggle, so unchecking leaves it empty and checking again
    // reads the file anew; if the file cannot be read the table stays empty and only the log says
    // so.
    auto& table = state_.CharacterSubstitution.emplace();
    if (!window_.isHandwritingChecked())
        return;
    const auto file = services_.programFolder / "CharacterSubstitution.txt";
    const auto lines = services_.reader.readLines(file);
    if (!lines) {
        report_.log("cannot read " + file.string());
        return;
    }
    for (const auto& line : *lines) {
        const auto [key, value] = splitSubstitutionLine(line);
        table.set(key, value);
    }
}

bool Game::KeyDown(std::string_view typed, bool commandKey)
{
    std::string key = toNfc(typed);
    // With the command key only Q acts, for quit; every other command key is swallowed.
    if (commandKey) {
        if (equalsIgnoringCase(key, "q"))
            btnQuit_Action();
        return true;
    }
    if (state_.page != Page::word)
        return true;
    // Once a word is finished, only Return moves on; other keys are ignored until then.
    if (state_.boolWordFinished) {
        if (key == "\r")
            advanceFromFinishedWord();
        return true;
    }
    // The substitute replaces the typed key before checking, so a handwriting form counts as the
    // letter it stands for.
    if (window_.isHandwritingChecked() && state_.CharacterSubstitution) {
        if (auto substitute = state_.CharacterSubstitution->lookup(key))
            key = std::move(*substitute);
    }
    checkLetter(key, false);
    return true;
}

// When no word is left to present, the results page is laid out and shown.
void Game::advanceFromFinishedWord()
{
    if (WordSelect())
        return;
    PositionWordFeedback();
    showResults();
}

void Game::showResults()
{
    services_.sound.stopVoice();
    state_.voice.reset();
    showPage(Page::results);
}

// Returns false when presentNextWord presents nothing; items skipped on the way for having no word
// to spell are only logged.
bool Game::WordSelect()
{
    const auto presentation = presentNextWord(state_, services_.random, services_.clock.now());
    for (const auto& skipped : presentation.skipped)
        report_.log("skipping " + skipped.path.string() + ": no word to spell");
    if (!presentation.presented)
        return false;
    showPhraseWarning(presentation.warning);
    // The phrase is in place before the layout fits the page around it.
    refreshWordPage();
    PositionWordControls();
    sayPresentedWord();
    prepareNextVoice();
    return true;
}

void Game::showPhraseWarning(const std::optional<std::string>& warning)
{
    // Hidden first so a previous "Word Complete!" or warning never stays on a new word.
    window_.setVisible(Control::txtWellDone, false);
    if (warning) {
        window_.setText(Control::txtWellDone, *warning);
        window_.setTextColour(Control::txtWellDone, red);
        window_.setVisible(Control::txtWellDone, true);
    }
}

void Game::sayPresentedWord()
{
    state_.voice = voiceFor(services_.lister, *state_.WordFile, state_.PhraseToSpell, state_.speechLanguage);
    if (state_.voice)
        services_.sound.say(*state_.voice);
    else
        services_.sound.stopVoice();
}

void Game::prepareNextVoice()
{
    // The front of WordList is the word that comes next.
    if (state_.WordList.empty())
        return;
    if (const auto next = foreseenVoice(services_.lister, state_.WordList.front(), state_.speechLanguage))
        services_.sound.prepare(*next);
}

// Only the position changes; the control keeps its width and height.
void Game::moveTo(Control control, Point at)
{
    auto rect = window_.geometry(control);
    rect.left = at.left;
    rect.top = at.top;
    window_.setGeometry(control, rect);
}

void Game::reportUnshownPicture()
{
    // The child plays on with a grey square; the adult finds the name on the start page.
    report_.tell("not a picture, shown as a grey square: " + state_.WordFile->path.string(),
                 "Not a picture, shown as a grey square: " + state_.WordFile->name);
}

void Game::PositionStartScreen()
{
    // The layout takes each control's current size; the check box is placed without its size being
    // passed.
    const StartScreenSizes sizes{
        sizeOf(window_.geometry(Control::pnlWordFlash)), sizeOf(window_.geometry(Control::txtInstructions)),
        sizeOf(window_.geometry(Control::ddlWordLists)), sizeOf(window_.geometry(Control::btnStart)),
        sizeOf(window_.geometry(Control::btnQuit)),      sizeOf(window_.geometry(Control::stinfo)),
    };
    const auto positions = startScreenLayout(services_.screen.mainScreenSize(), sizes);
    moveTo(Control::pnlWordFlash, positions.pnlWordFlash);
    moveTo(Control::txtInstructions, positions.txtInstructions);
    moveTo(Control::ddlWordLists, positions.ddlWordLists);
    moveTo(Control::btnStart, positions.btnStart);
    moveTo(Control::chkboxHandwritingLetters, positions.chkboxHandwritingLetters);
    moveTo(Control::btnQuit, positions.btnQuit);
    moveTo(Control::stinfo, positions.stinfo);
}

void Game::PositionWordControls()
{
    const auto picture = services_.pictures.open(*state_.WordFile);
    // An undecodable item is laid out as a 400 by 400 picture, so the page keeps its shape around
    // the grey square.
    const auto layout = wordPageLayout({
        window_.geometry(Control::pnlWordFlash),
        picture ? picture->size() : placeholderPictureSize,
        window_.geometry(Control::txtWellDone).width,
        window_.geometry(Control::WordTextbox).width,
        window_.geometry(Control::WordButton).width,
    });
    window_.setGeometry(Control::txtWellDone, layout.txtWellDone);
    if (!window_.showWordPicture(picture.get(), sizeOf(layout.WordDisplay)))
        reportUnshownPicture();
    window_.setGeometry(Control::WordDisplay, layout.WordDisplay);
    window_.setGeometry(Control::WordTextbox, layout.WordTextbox);
    window_.setGeometry(Control::WordButton, layout.WordButton);
}

void Game::PositionWordFeedback()
{
    // The score text is set before the layout reads txtScore's size.
    window_.setVisible(Control::txtFeedback, false);
    window_.setText(Control::txtScore, scoreText(state_.CountCorrect, state_.CountViewed));
    const auto layout = resultsPageLayout(
        window_.geometry(Control::pnlWordFlash), sizeOf(window_.geometry(Control::txtScore)),
        sizeOf(window_.geometry(Control::btnMore)), sizeOf(window_.geometry(Control::txtYouScored)));
    moveTo(Control::txtScore, layout.txtScore);
    moveTo(Control::btnMore, layout.btnMore);
    moveTo(Control::txtYouScored, layout.txtYouScored);
    window_.setVisible(Control::txtFeedbackMessage, false);
}

void Game::checkLetter(const std::string& letter, bool hint)
{
    const auto result = applyLetter(state_, letter, hint);
    if (result.beep)
        services_.sound.beep();
    // A completed word is written to the journal with the current time before the page changes.
    if (result.wordCompleted) {
        services_.journal.wordFinished(finishedWord(state_, services_.clock.now()));
        window_.setText(Control::txtWellDone, "Word Complete!");
        window_.setTextColour(Control::txtWellDone, green);
        window_.setVisible(Control::txtWellDone, true);
        // Said once more as it is spelled, as a teacher does; the next word stops it.
        if (state_.voice)
            services_.sound.say(wordAlone(*state_.voice));
    }
    // Runs for every letter, even a wrong one, so the points on the button and the mask stay
    // current.
    refreshWordPage();
}

void Game::refreshWordPage()
{
    window_.setText(Control::WordButton, pointsCaption(state_.CountAvailable));
    window_.setText(Control::WordTextbox, maskedPhrase(state_.PhraseToSpellStart, state_.PhraseToSpellMask,
                                                       state_.PhraseToSpellEnd));
}

// Stops the voice and abandons the game before the start page is shown, so the next Start begins
// from a clean state.
void Game::recoverFromFailure(const std::string& problem)
{
    services_.sound.stopVoice();
    state_.voice.reset();
    abandonGame(state_);
    showPage(Page::start);
    report_.tell(unexpectedFailureLine(problem),
                 "Something went wrong (" + problem + "). Press Start to play again.");
}

// Handlers compare state_.page, so the state and the window must change together here.
void Game::showPage(Page page)
{
    state_.page = page;
    window_.setPage(page);
}

void Game::reportVoiceProblem(const std::string& problem)
{
    report_.tell(problem);
}

void Game::reportResultsProblem(const std::string& logged, const std::string& shown)
{
    report_.tell(logged, shown);
}

} // namespace lumble
