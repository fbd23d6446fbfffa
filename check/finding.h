#pragma once

#include "text/sentence.h"

#include <string>
#include <string_view>

namespace lumble {

// Something the adult should know about an entry of the word library.
enum class FindingKind {
    // Problems: the child meets them, or the adult's pictures are silently not played.
    namedWordMissing,    // the child sees a red warning and spells a random word
    randomWordOfSeveral, // the word to spell is drawn at random among several
    noWordToSpell,       // the game skips the item
    notAPicture,         // shown as a grey square
    emptyFile,           // shown as a grey square
    unreadableFile,      // shown as a grey square
    notAFile,            // a folder, pipe or broken link among the pictures: a grey square
    unreadableFolder,    // its pictures are never played
    emptyGroup,          // adds nothing
    outsideAnyGroup,     // lies directly in a word list: never played
    fileAsWordList,      // a file beside the word lists: offered, but plays nothing
    nothingToPlay,       // Start only beeps
    noWordLists,         // the start page offers nothing
    unplayableRecording, // the word is silent
    unusedRecording,     // matches no picture of its group: never played
    longRecording,       // only its first longestVoiceSeconds are played
    silentRecording,     // plays, but nothing is heard
    missingSpeechVoice,  // the computer voice speaks another language
    // Notes: left out of play on purpose, by a name beginning with ".".
    hidden,
};

struct Finding {
    FindingKind kind;
    // What the sentence names: the entry, the warning shown, or a better name.
    std::string detail;

    bool operator==(const Finding&) const = default;
};

// The kind in a few words: "named word missing".
std::string_view findingName(FindingKind kind);

// Problems make the check fail; notes do not.
bool isProblem(FindingKind kind);

// What is wrong, as the child will meet it, and what to do about it, in plain words.
struct FindingText {
    std::string what;
    std::string advice;
};
FindingText describe(const Finding& finding);

// The same two sentences with their parts apart, for a window to say in the
// adult's language.
struct FindingSentences {
    Sentence what;
    Sentence advice;
};
FindingSentences sentencesOf(const Finding& finding);

} // namespace lumble
