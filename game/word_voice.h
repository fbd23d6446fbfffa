#pragma once

#include "platform/entry_lookup.h"
#include "platform/folder_lister.h"
#include "platform/text_file_reader.h"
#include "platform/voice.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumble {

// The folder of a word group that holds its recordings; its name begins with
// "." so the game never gathers it as word items.
inline constexpr const char* voiceFolderName = ".voice";
// The file in a word list that asks for the computer voice.
inline constexpr const char* speechFileName = ".speak";

// The language a word list's computer voice speaks: the first line of its
// speech file, empty for the desktop's language; nothing when it has no such file.
std::optional<std::string> speechLanguageOf(const TextFileReader& reader,
                                            const std::filesystem::path& wordList);

// Whether any word of the library (`words`) may be heard: a list asks for the
// computer voice, or a group has recordings. Lists the library and its lists,
// and looks the speech file and the voice folders up by name: a group of
// thousands of pictures, or one on a slow share, is never listed for this.
bool libraryHasVoices(const FolderLister& lister, const EntryLookup& entries,
                      const std::filesystem::path& words);

// What a word item says when presented: its recording among `recordings` (the
// listing of its group's voice folder), else the computer voice when its list
// asks for one (`speechLanguage`), else nothing. Its recording is the one named
// like the item, else the one named like the word to spell, each name without
// its last extension, compared as the game compares text; of several with one
// name, the first in name order, so a word always says the same.
std::optional<Voice> voiceAmong(const FolderListing& recordings, const FolderEntry& item,
                                const std::string& word, const std::optional<std::string>& speechLanguage);

// Every recording among `recordings` named like the item, as voiceAmong()
// compares names: the ones that go with the item when it is renamed or removed.
std::vector<FolderEntry> recordingsOfItem(const FolderListing& recordings, const std::string& itemName);

// The voice a word item will say when presented, where that can be told now:
// its word to spell does not wait on a draw still to come. Nothing otherwise.
std::optional<Voice> foreseenVoice(const FolderLister& lister, const FolderEntry& item,
                                   const std::optional<std::string>& speechLanguage);

// What a voice says once its word is spelled: the recording again, or the
// computer voice saying the word alone, without its phrase.
Voice wordAlone(Voice voice);

// The same, listing the group's voice folder.
std::optional<Voice> voiceFor(const FolderLister& lister, const FolderEntry& item, const std::string& word,
                              const std::optional<std::string>& speechLanguage);

} // namespace lumble
