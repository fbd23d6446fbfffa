/*
 * Moves a game through its steps on the shared GameState. startGame fills and shuffles the queue,
 * presentNextWord takes items from its front until one has a word to spell, and finishedWord
 * gathers the journal's facts of that word. abandonGame empties the queue after a failure. Whether
 * players exist decides if a game opens on the players page, and choosePlayer names who plays.
 */
#include "game/game_steps.h"

#include "game/phrase.h"
#include "text/unicode_text.h"

namespace lumble {

void startGame(GameState& state, std::optional<FolderEntry> wordFolder, std::vector<FolderEntry> items,
               RandomSource& random, std::chrono::system_clock::time_point now)
{
    state.WordFolder = std::move(wordFolder);
    // The items join the back of whatever the queue still holds; only abandonGame empties it.
    for (auto& item : items)
        state.WordList.push_back(std::move(item));
    shuffle(state.WordList, random);
    state.CountCorrect = 0;
    state.CountViewed = 0;
    state.gameStarted = now;
}

WordPresentation presentNextWord(GameState& state, RandomSource& random,
                                 std::chrono::system_clock::time_point now)
{
    WordPresentation presentation;
    while (!state.WordList.empty()) {
        state.WordFile = std::move(state.WordList.front());
        state.WordList.pop_front();
        auto pieces = phrasePieces(state.WordFile->name, phraseOfName(state.WordFile->name), random);
        state.PhraseToSpell = std::move(pieces.PhraseToSpell);
        state.PhraseToSpellStart = std::move(pieces.PhraseToSpellStart);
        state.PhraseToSpellMask = std::move(pieces.PhraseToSpellMask);
        state.PhraseToSpellEnd = std::move(pieces.PhraseToSpellEnd);
        presentation.warning = std::move(pieces.warning);
        // An item whose phrase has no non-empty word is recorded as skipped, and its warning gives
        // way to the next item's.
        if (state.PhraseToSpell.empty()) {
            presentation.skipped.push_back(*state.WordFile);
            continue;
        }
        state.intCurrentLetter = 1;
        // One point per character: a word of 4 characters starts at 4 points and adds 4 to
        // CountViewed.
        state.CountAvailable = characterCount(state.PhraseToSpell);
        state.CountViewed += state.CountAvailable;
        state.boolWordFinished = false;
        state.wordPresented = now;
        state.wrongKeys.clear();
        state.hintsTaken = 0;
        presentation.presented = true;
        return presentation;
    }
    // A warning from the last skipped item is dropped when no word follows it.
    presentation.warning.reset();
    return presentation;
}

FinishedWord finishedWord(const GameState& state, std::chrono::system_clock::time_point now)
{
    // Needs a presented word, since WordFile is dereferenced without a check.
    const auto& item = *state.WordFile;
    return {
        .gameStarted = state.gameStarted,
        .presented = state.wordPresented,
        .finished = now,
        .list = state.WordFolder ? state.WordFolder->name : std::string(),
        .group = toNfc(item.path.parent_path().filename().string()),
        .item = item.name,
        .word = state.PhraseToSpell,
        .letters = characterCount(state.PhraseToSpell),
        .wrongKeys = state.wrongKeys,
        .hints = state.hintsTaken,
        .points = state.CountAvailable,
        .player = state.player.value_or(std::string()),
    };
}

void choosePlayer(GameState& state, std::size_t index)
{
    if (index < state.players.size())
        state.player = state.players[index].name;
}

Page pageBeforeGame(const GameState& state)
{
    return state.players.empty() ? Page::start : Page::players;
}

void abandonGame(GameState& state)
{
    state.WordList.clear();
    state.boolWordFinished = false;
}

} // namespace lumble
