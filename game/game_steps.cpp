#include "game/game_steps.h"

#include "game/phrase.h"
#include "text/unicode_text.h"

namespace lumble {

void startGame(GameState& state, std::optional<FolderEntry> wordFolder, std::vector<FolderEntry> items,
               RandomSource& random)
{
    state.WordFolder = std::move(wordFolder);
    for (auto& item : items)
        state.WordList.push_back(std::move(item));
    shuffle(state.WordList, random);
    state.CountCorrect = 0;
    state.CountViewed = 0;
}

WordPresentation presentNextWord(GameState& state, RandomSource& random)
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
        if (state.PhraseToSpell.empty()) {
            presentation.skipped.push_back(*state.WordFile);
            continue;
        }
        state.intCurrentLetter = 1;
        state.CountAvailable = characterCount(state.PhraseToSpell);
        state.CountViewed += state.CountAvailable;
        state.boolWordFinished = false;
        presentation.presented = true;
        return presentation;
    }
    presentation.warning.reset();
    return presentation;
}

void abandonGame(GameState& state)
{
    state.WordList.clear();
    state.boolWordFinished = false;
}

} // namespace lumble
