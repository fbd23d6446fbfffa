#pragma once

#include "platform/folder_lister.h"
#include "platform/text_file_reader.h"
#include "platform/voice.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lumble {

// The folder of a word group that holds its recordings; its name begins with
// "." so the game never gathers it as word items.
inline constexpr const char* voiceFolderName = ".voice";
// The file in a word list that asks for the computer voice.
inline constexpr const char* speechFileName = ".speak";

// The recording a word item has among its group's recordings (`voices`, the
// listing of the group's voice folder): the one named like the item, else the
// one named like the word to spell, each name without its last extension,
// compared as the game compares text. Of several with one name, the first in
// name order, so a word always says the same.
std::optional<FolderEntry> recordingFor(const FolderListing& voices, const std::string& itemName,
                                        const std::string& word);

// The language a word list's computer voice speaks: the first line of its
// speech file, empty for the desktop's language; nothing when it has no such file.
std::optional<std::string> speechLanguageOf(const TextFileReader& reader,
                                            const std::filesystem::path& wordList);

// Whether any word of the library (`words`) may be heard: a list asks for the
// computer voice, or a group has recordings.
bool libraryHasVoices(const FolderLister& lister, const std::filesystem::path& words);

// What a word item says when presented: its recording, else the computer voice
// when its list asks for one (`speechLanguage`), else nothing.
std::optional<Voice> voiceFor(const FolderLister& lister, const FolderEntry& item, const std::string& word,
                              const std::optional<std::string>& speechLanguage);

} // namespace lumble
