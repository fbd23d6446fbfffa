/*
 * Keeps one row of words for each FindingKind (its short name, whether it fails the check, and two
 * sentences marked for translation) and answers every per-kind question by indexing that table
 * with the kind's underlying value. A compile-time test proves that the rows stand in declaration
 * order and end with hidden, so that indexing always lands on the kind's own row. sentencesOf
 * fills both sentences with the same two parts, the finding's detail and longestVoiceSeconds, and
 * describe renders the pair in English for callers that want plain text.
 */
#include "check/finding.h"

#include "platform/voice.h"
#include "text/translatable.h"

#include <array>

namespace lumble {

namespace {

// Everything said about one kind of finding. In the sentences, %1 stands for
// the finding's detail and %2 for the length of recording played; each is
// marked for a window to say in the adult's language.
struct KindWords {
    // Must equal the row's position in kindWords, as rowForEveryKindInOrder checks.
    FindingKind kind;
    // Returned as it stands by findingName.
    std::string_view name;
    // True makes countOf add the finding to the problems that fail the check; in this table only
    // hidden is false, so it is the one kind counted as a note.
    bool problem;
    // The sentence of what the child meets; it may use %1, %2 or neither.
    std::string_view what;
    // What the adult should do; randomWordOfSeveral's advice uses %1 for the suggested name.
    std::string_view advice;
};

// QT_TRANSLATE_NOOP leaves each literal as its English text while marking it for the translation
// tools under the "lumble::Sentence" context. A new FindingKind needs a row placed where the enum
// declares it, or the static_assert below stops the build.
constexpr std::array kindWords{
    KindWords{FindingKind::namedWordMissing, "named word missing", true,
              QT_TRANSLATE_NOOP(
                  "lumble::Sentence",
                  "The word named after the phrase is not in it: the child sees the red warning “%1” and "
                  "spells a word drawn at random."),
              QT_TRANSLATE_NOOP(
                  "lumble::Sentence",
                  "Rename it so that the part between the first and second \".\" is a word of the phrase.")},
    KindWords{
        FindingKind::randomWordOfSeveral, "random word of several", true,
        QT_TRANSLATE_NOOP(
            "lumble::Sentence",
            "The word to spell is drawn at random from the phrase, short words like \"the\" included."),
        QT_TRANSLATE_NOOP("lumble::Sentence", "Name the word to spell after the phrase, for example “%1”.")},
    KindWords{FindingKind::noWordToSpell, "no word to spell", true,
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "The phrase has no word to spell, so the game skips this picture."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Put the phrase before the first \".\" of the name.")},
    KindWords{
        FindingKind::notAPicture, "not a picture", true,
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "This is not a picture the game can show: the child sees a grey square."),
        QT_TRANSLATE_NOOP("lumble::Sentence", "Save it as PNG or JPEG, or take it out of the library.")},
    KindWords{FindingKind::emptyFile, "empty file", true,
              QT_TRANSLATE_NOOP("lumble::Sentence", "The file is empty: the child sees a grey square."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Copy the picture again.")},
    KindWords{FindingKind::unreadableFile, "unreadable file", true,
              QT_TRANSLATE_NOOP("lumble::Sentence", "The file cannot be read: the child sees a grey square."),
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "Let everyone read it (chmod a+r), or copy it again as yourself.")},
    KindWords{
        FindingKind::notAFile, "not a file", true,
        QT_TRANSLATE_NOOP(
            "lumble::Sentence",
            "This is a folder, a link that leads nowhere or another special entry, not a picture: the child "
            "sees a grey square."),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "Keep only picture files in a group; folders inside a group are not looked into.")},
    KindWords{FindingKind::unreadableFolder, "unreadable folder", true,
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "The folder “%1” cannot be read: its pictures are never played."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Let everyone read it (chmod a+rx).")},
    KindWords{FindingKind::emptyGroup, "empty group", true,
              QT_TRANSLATE_NOOP("lumble::Sentence", "The group “%1” is empty: it adds nothing to the list."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Put pictures into it, or remove it.")},
    KindWords{FindingKind::outsideAnyGroup, "outside any group", true,
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "“%1” lies in the word list outside any group: it is never played."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Move it into a group folder inside the list.")},
    KindWords{FindingKind::fileAsWordList, "file as word list", true,
              QT_TRANSLATE_NOOP(
                  "lumble::Sentence",
                  "“%1” is a file beside the word lists: the start page offers it as a list, and Start only "
                  "beeps."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Move it into a group folder of a word list.")},
    KindWords{FindingKind::nothingToPlay, "nothing to play", true,
              QT_TRANSLATE_NOOP("lumble::Sentence", "The list has no pictures to play: Start only beeps."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Put pictures into a group folder inside the list.")},
    KindWords{
        FindingKind::noWordLists, "no word lists", true,
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "The library has no word lists: the start page offers nothing to choose."),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "Make a folder for each word list in it, with group folders of pictures inside.")},
    KindWords{
        FindingKind::unplayableRecording, "unplayable recording", true,
        QT_TRANSLATE_NOOP("lumble::Sentence", "The recording “%1” cannot be played: the word is silent."),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "Record it again, or save it as M4A, MP3, Ogg, Opus, WAV or FLAC.")},
    KindWords{FindingKind::unusedRecording, "unused recording", true,
              QT_TRANSLATE_NOOP(
                  "lumble::Sentence",
                  "The recording “%1” is named after no picture or word of its group: it is never played."),
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "Name it like a picture without its extension, or like the word to spell.")},
    KindWords{FindingKind::longRecording, "long recording", true,
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "The recording “%1” is longer than %2 seconds: only its start is played."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Record just the word or the phrase.")},
    KindWords{FindingKind::silentRecording, "silent recording", true,
              QT_TRANSLATE_NOOP("lumble::Sentence", "The recording “%1” is silent: the child hears nothing."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Record it again, closer to the microphone.")},
    KindWords{FindingKind::missingSpeechVoice, "missing speech voice", true,
              QT_TRANSLATE_NOOP(
                  "lumble::Sentence",
                  "No computer voice speaks “%1”: the engine's default voice reads the words instead."),
              QT_TRANSLATE_NOOP("lumble::Sentence",
                                "Name another language in .speak (en, fr, de, es...), or record the words.")},
    KindWords{FindingKind::hidden, "hidden", false,
              QT_TRANSLATE_NOOP("lumble::Sentence", "“%1” begins with \".\": it is hidden and never played."),
              QT_TRANSLATE_NOOP("lumble::Sentence", "Remove the leading \".\" to play it.")},
};

// Compares each row's kind with its index taken as a FindingKind; for example, row 3 must hold
// notAPicture.
constexpr bool rowForEveryKindInOrder()
{
    // Runs over however many rows the table has, so a short table passes this loop alone.
    for (std::size_t row = 0; row < kindWords.size(); ++row) {
        if (kindWords[row].kind != static_cast<FindingKind>(row))
            return false;
    }
    // Catches a table that stops before hidden, which the loop above would accept.
    return kindWords.back().kind == FindingKind::hidden;
}
// Makes the ordering rule a build failure rather than a wrong sentence at run time.
static_assert(rowForEveryKindInOrder(), "one row for each kind, in the order they are declared");

const KindWords& wordsFor(FindingKind kind)
{
    // No search and no bounds test: the enumerator's value is the row, which the static_assert
    // makes one-to-one for every declared kind.
    return kindWords[static_cast<std::size_t>(kind)];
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

FindingSentences sentencesOf(const Finding& finding)
{
    const KindWords& words = wordsFor(finding.kind);
    // Both sentences get the same two parts, so %1 is always the detail and %2 always the seconds,
    // whether or not a sentence uses them. The detail may be empty, as for noWordToSpell, whose
    // sentences have no %1. For a longRecording of "cat.m4a" the parts are "cat.m4a" and
    // longestVoiceSeconds written by std::to_string.
    const std::vector<std::string> parts{finding.detail, std::to_string(longestVoiceSeconds)};
    // The table's string_views are copied into owned strings, so the returned sentences do not
    // point into the table.
    return {{std::string(words.what), parts}, {std::string(words.advice), parts}};
}

FindingText describe(const Finding& finding)
{
    const auto [what, advice] = sentencesOf(finding);
    // Binds the pair by structured binding and keeps only the English form of each.
    return {what.english(), advice.english()};
}

} // namespace lumble
