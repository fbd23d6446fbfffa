#include "check/finding.h"

namespace lumble {

namespace {

std::string quoted(const std::string& text)
{
    return "\u201C" + text + "\u201D";
}

} // namespace

std::string_view findingName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::namedWordMissing:
        return "named word missing";
    case FindingKind::randomWordOfSeveral:
        return "random word of several";
    case FindingKind::noWordToSpell:
        return "no word to spell";
    case FindingKind::notAPicture:
        return "not a picture";
    case FindingKind::emptyFile:
        return "empty file";
    case FindingKind::unreadableFile:
        return "unreadable file";
    case FindingKind::notAFile:
        return "not a file";
    case FindingKind::unreadableFolder:
        return "unreadable folder";
    case FindingKind::emptyGroup:
        return "empty group";
    case FindingKind::outsideAnyGroup:
        return "outside any group";
    case FindingKind::fileAsWordList:
        return "file as word list";
    case FindingKind::nothingToPlay:
        return "nothing to play";
    case FindingKind::noWordLists:
        return "no word lists";
    case FindingKind::unplayableRecording:
        return "unplayable recording";
    case FindingKind::unusedRecording:
        return "unused recording";
    case FindingKind::longRecording:
        return "long recording";
    case FindingKind::silentRecording:
        return "silent recording";
    case FindingKind::missingSpeechVoice:
        return "missing speech voice";
    case FindingKind::hidden:
        return "hidden";
    }
    return {};
}

bool isProblem(FindingKind kind)
{
    return kind != FindingKind::hidden;
}

FindingText describe(const Finding& finding)
{
    const std::string subject = quoted(finding.detail);
    switch (finding.kind) {
    case FindingKind::namedWordMissing:
        return {"The word named after the phrase is not in it: the child sees the red warning " + subject +
                    " and spells a word drawn at random.",
                "Rename it so that the part between the first and second \".\" is a word of the phrase."};
    case FindingKind::randomWordOfSeveral:
        return {"The word to spell is drawn at random from the phrase, short words like \"the\" included.",
                "Name the word to spell after the phrase, for example " + subject + "."};
    case FindingKind::noWordToSpell:
        return {"The phrase has no word to spell, so the game skips this picture.",
                "Put the phrase before the first \".\" of the name."};
    case FindingKind::notAPicture:
        return {"This is not a picture the game can show: the child sees a grey square.",
                "Save it as PNG or JPEG, or take it out of the library."};
    case FindingKind::emptyFile:
        return {"The file is empty: the child sees a grey square.", "Copy the picture again."};
    case FindingKind::unreadableFile:
        return {"The file cannot be read: the child sees a grey square.",
                "Let everyone read it (chmod a+r), or copy it again as yourself."};
    case FindingKind::notAFile:
        return {"This is a folder, a link that leads nowhere or another special entry, not a picture: the "
                "child sees a grey square.",
                "Keep only picture files in a group; folders inside a group are not looked into."};
    case FindingKind::unreadableFolder:
        return {"The folder " + subject + " cannot be read: its pictures are never played.",
                "Let everyone read it (chmod a+rx)."};
    case FindingKind::emptyGroup:
        return {"The group " + subject + " is empty: it adds nothing to the list.",
                "Put pictures into it, or remove it."};
    case FindingKind::outsideAnyGroup:
        return {subject + " lies in the word list outside any group: it is never played.",
                "Move it into a group folder inside the list."};
    case FindingKind::fileAsWordList:
        return {subject + " is a file beside the word lists: the start page offers it as a list, and Start "
                          "only beeps.",
                "Move it into a group folder of a word list."};
    case FindingKind::nothingToPlay:
        return {"The list has no pictures to play: Start only beeps.",
                "Put pictures into a group folder inside the list."};
    case FindingKind::noWordLists:
        return {"The library has no word lists: the start page offers nothing to choose.",
                "Make a folder for each word list in it, with group folders of pictures inside."};
    case FindingKind::unplayableRecording:
        return {"The recording " + subject + " cannot be played: the word is silent.",
                "Record it again, or save it as M4A, MP3, Ogg, Opus, WAV or FLAC."};
    case FindingKind::unusedRecording:
        return {"The recording " + subject +
                    " is named after no picture or word of its group: it is never played.",
                "Name it like a picture without its extension, or like the word to spell."};
    case FindingKind::longRecording:
        return {"The recording " + subject + " is longer than 20 seconds: only its start is played.",
                "Record just the word or the phrase."};
    case FindingKind::silentRecording:
        return {"The recording " + subject + " is silent: the child hears nothing.",
                "Record it again, closer to the microphone."};
    case FindingKind::missingSpeechVoice:
        return {"No computer voice speaks " + subject +
                    ": the engine's default voice reads the words instead.",
                "Name another language in .speak (en, fr, de, es...), or record the words."};
    case FindingKind::hidden:
        return {subject + " begins with \".\": it is hidden and never played.",
                "Remove the leading \".\" to play it."};
    }
    return {};
}

} // namespace lumble
