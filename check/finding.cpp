#include "check/finding.h"

#include "platform/voice.h"

#include <array>

namespace lumble {

namespace {

// Everything said about one kind of finding. In the sentences, {entry} stands
// for the finding's detail and {seconds} for the length of recording played.
struct KindWords {
    FindingKind kind;
    std::string_view name;
    bool problem;
    std::string_view what;
    std::string_view advice;
};

constexpr std::array kindWords{
    KindWords{FindingKind::namedWordMissing, "named word missing", true,
              "The word named after the phrase is not in it: the child sees the red warning {entry} and "
              "spells a word drawn at random.",
              "Rename it so that the part between the first and second \".\" is a word of the phrase."},
    KindWords{FindingKind::randomWordOfSeveral, "random word of several", true,
              "The word to spell is drawn at random from the phrase, short words like \"the\" included.",
              "Name the word to spell after the phrase, for example {entry}."},
    KindWords{FindingKind::noWordToSpell, "no word to spell", true,
              "The phrase has no word to spell, so the game skips this picture.",
              "Put the phrase before the first \".\" of the name."},
    KindWords{FindingKind::notAPicture, "not a picture", true,
              "This is not a picture the game can show: the child sees a grey square.",
              "Save it as PNG or JPEG, or take it out of the library."},
    KindWords{FindingKind::emptyFile, "empty file", true, "The file is empty: the child sees a grey square.",
              "Copy the picture again."},
    KindWords{FindingKind::unreadableFile, "unreadable file", true,
              "The file cannot be read: the child sees a grey square.",
              "Let everyone read it (chmod a+r), or copy it again as yourself."},
    KindWords{
        FindingKind::notAFile, "not a file", true,
        "This is a folder, a link that leads nowhere or another special entry, not a picture: the child "
        "sees a grey square.",
        "Keep only picture files in a group; folders inside a group are not looked into."},
    KindWords{FindingKind::unreadableFolder, "unreadable folder", true,
              "The folder {entry} cannot be read: its pictures are never played.",
              "Let everyone read it (chmod a+rx)."},
    KindWords{FindingKind::emptyGroup, "empty group", true,
              "The group {entry} is empty: it adds nothing to the list.",
              "Put pictures into it, or remove it."},
    KindWords{FindingKind::outsideAnyGroup, "outside any group", true,
              "{entry} lies in the word list outside any group: it is never played.",
              "Move it into a group folder inside the list."},
    KindWords{FindingKind::fileAsWordList, "file as word list", true,
              "{entry} is a file beside the word lists: the start page offers it as a list, and Start only "
              "beeps.",
              "Move it into a group folder of a word list."},
    KindWords{FindingKind::nothingToPlay, "nothing to play", true,
              "The list has no pictures to play: Start only beeps.",
              "Put pictures into a group folder inside the list."},
    KindWords{FindingKind::noWordLists, "no word lists", true,
              "The library has no word lists: the start page offers nothing to choose.",
              "Make a folder for each word list in it, with group folders of pictures inside."},
    KindWords{FindingKind::unplayableRecording, "unplayable recording", true,
              "The recording {entry} cannot be played: the word is silent.",
              "Record it again, or save it as M4A, MP3, Ogg, Opus, WAV or FLAC."},
    KindWords{FindingKind::unusedRecording, "unused recording", true,
              "The recording {entry} is named after no picture or word of its group: it is never played.",
              "Name it like a picture without its extension, or like the word to spell."},
    KindWords{FindingKind::longRecording, "long recording", true,
              "The recording {entry} is longer than {seconds} seconds: only its start is played.",
              "Record just the word or the phrase."},
    KindWords{FindingKind::silentRecording, "silent recording", true,
              "The recording {entry} is silent: the child hears nothing.",
              "Record it again, closer to the microphone."},
    KindWords{FindingKind::missingSpeechVoice, "missing speech voice", true,
              "No computer voice speaks {entry}: the engine's default voice reads the words instead.",
              "Name another language in .speak (en, fr, de, es...), or record the words."},
    KindWords{FindingKind::hidden, "hidden", false,
              "{entry} begins with \".\": it is hidden and never played.",
              "Remove the leading \".\" to play it."},
};

constexpr bool rowForEveryKindInOrder()
{
    for (std::size_t row = 0; row < kindWords.size(); ++row) {
        if (kindWords[row].kind != static_cast<FindingKind>(row))
            return false;
    }
    return kindWords.back().kind == FindingKind::hidden;
}
static_assert(rowForEveryKindInOrder(), "one row for each kind, in the order they are declared");

const KindWords& wordsFor(FindingKind kind)
{
    return kindWords[static_cast<std::size_t>(kind)];
}

// The sentence with its placeholders filled in; the detail itself is copied as it is.
std::string filledIn(std::string_view sentence, const std::string& detail)
{
    static constexpr std::string_view entry = "{entry}";
    static constexpr std::string_view seconds = "{seconds}";
    std::string text;
    while (!sentence.empty()) {
        if (sentence.starts_with(entry)) {
            text += "\u201C" + detail + "\u201D";
            sentence.remove_prefix(entry.size());
        } else if (sentence.starts_with(seconds)) {
            text += std::to_string(longestVoiceSeconds);
            sentence.remove_prefix(seconds.size());
        } else {
            text += sentence.front();
            sentence.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

std::string_view findingName(FindingKind kind)
{
    return wordsFor(kind).name;
}

bool isProblem(FindingKind kind)
{
    return wordsFor(kind).problem;
}

FindingText describe(const Finding& finding)
{
    const KindWords& words = wordsFor(finding.kind);
    return {filledIn(words.what, finding.detail), filledIn(words.advice, finding.detail)};
}

} // namespace lumble
