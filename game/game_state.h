#pragma once

#include "library/players.h"
#include "library/substitution.h"
#include "platform/folder_lister.h"
#include "platform/page.h"
#include "platform/voice.h"
#include "platform/word_journal.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace lumble {

// The main window's game state, with the values it has when the window is created.
struct GameState {
    // Words leave from the front, so a deque keeps every advance cheap in long lists.
    std::deque<FolderEntry> WordList;
    std::optional<FolderEntry> WordFile;
    std::optional<FolderEntry> WordFolder;
    bool boolWordFinished = false;
    std::int32_t CountCorrect = 0;
    std::int32_t CountViewed = 0;
    std::string PhraseToSpell;
    std::string PhraseToSpellStart;
    std::string PhraseToSpellEnd;
    std::string PhraseToSpellMask;
    std::int32_t intCurrentLetter = 0;
    std::int32_t CountAvailable = 0;
    std::optional<SubstitutionTable> CharacterSubstitution;

    // The page of pnlWordFlash shown.
    Page page = Page::start;
    // The library's word lists, all of them: each player sees some (their own practice list, not others').
    std::vector<std::string> wordLists;
    // The children who may play; none: nobody is asked, and the journal names the login.
    std::vector<Player> players;
    // How many of them have their picture on the players page, shown in their order.
    std::size_t playerPicturesShown = 0;
    // Who chose their button last, named in the journal.
    std::optional<std::string> player;
    // The computer voice's language for the list being played; nothing: the list has no computer voice.
    std::optional<std::string> speechLanguage;
    // What the word on the page says, again on a press of its picture or phrase.
    std::optional<Voice> voice;
    // What the results journal keeps: when Start was pressed, and of the word in play,
    // when it was presented, the keys that did not match and the hints taken.
    std::chrono::system_clock::time_point gameStarted;
    std::chrono::system_clock::time_point wordPresented;
    std::vector<WrongKey> wrongKeys;
    std::int32_t hintsTaken = 0;
};

} // namespace lumble
