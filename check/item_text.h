#pragma once

#include "check/library_check.h"
#include "text/sentence.h"

#include <string>

namespace lumble {

// The phrase as the child sees it: masked when the word is known, plain when it
// is drawn at random; empty for an item the game skips.
std::string shownPhrase(const CheckedItem& item);

// "cat", or "one of: the, big, dog" when the word is drawn at random.
std::string wordToSpellText(const CheckedItem& item);

// "3 points", or "3 to 5 points" when the draw decides.
std::string pointsText(const CheckedItem& item);

// "recording cat.m4a: 0.7 s of speech in 3.1 s", "computer voice (fr)", "none",
// or "one of: …" when the random draw decides.
std::string voiceText(const CheckedItem& item);

// One voice as voiceText says it, its parts apart for a window to say it in
// the adult's language; and the choices of a random draw.
Sentence voiceSentence(const ItemVoice& voice);
Sentence oneOf(const std::vector<std::string>& choices);

// "PNG 512 × 384"; empty when the item was not opened or is no picture.
std::string pictureText(const PictureFacts& picture);

} // namespace lumble
