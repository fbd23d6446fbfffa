#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace lumble {

// A recording the adult made for a word, in whatever format it was saved.
struct Recording {
    std::filesystem::path file;

    bool operator==(const Recording&) const = default;
};

// The computer voice saying the word to spell and, after a short pause, the
// phrase it stands in (empty when the phrase is the word alone).
struct Speech {
    std::string language; // a language tag such as "en" or "pt-BR"
    std::string word;
    std::string phrase;

    bool operator==(const Speech&) const = default;
};

// Only the start of a long recording is played: a memo left running must not
// keep talking over the game.
inline constexpr int longestVoiceSeconds = 20;

// What a word item says when it is presented.
using Voice = std::variant<Recording, Speech>;

} // namespace lumble
