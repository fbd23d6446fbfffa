/*
 * Turns a CheckedItem's possible plays and voices, and a picture's facts, into short English
 * strings, and voices into Sentences whose parts a window can translate. An item with one play
 * gets a single word, points value and voice; an item with several plays, one per word the random
 * draw could choose, gets a range of points or a list built by oneOf.
 */
#include "check/item_text.h"

#include "text/translatable.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <cstdio>

namespace lumble {

std::string shownPhrase(const CheckedItem& item)
{
    // No plays means the game skips the item, so nothing is shown. Several plays means the word is
    // drawn at random and the mask depends on the draw, so the phrase is shown unmasked.
    if (item.plays.size() != 1)
        return item.plays.empty() ? std::string() : item.phrase;
    const auto& play = item.plays.front();
    // With one known word, the game's own start, mask and end pieces give the phrase exactly as
    // the child sees it.
    return maskedPhrase(play.PhraseToSpellStart, play.PhraseToSpellMask, play.PhraseToSpellEnd);
}

std::string wordToSpellText(const CheckedItem& item)
{
    if (item.plays.size() == 1)
        return item.plays.front().PhraseToSpell;
    std::vector<std::string> words;
    for (const auto& play : item.plays)
        words.push_back(play.PhraseToSpell);
    return oneOf(words).english();
}

std::string pointsText(const CheckedItem& item)
{
    // With no plays both stay 0 and the text reads "0 points".
    int fewest = 0;
    int most = 0;
    for (const auto& play : item.plays) {
        const int points = characterCount(play.PhraseToSpell);
        // The first play seeds fewest; each later play can only lower it. For the words "a" and
        // "cat" this gives 1 and 3, so "1 to 3 points".
        fewest = &play == &item.plays.front() ? points : std::min(fewest, points);
        most = std::max(most, points);
    }
    // Singular only when the largest count is 1, since fewest then equals most.
    const std::string unit = most == 1 ? " point" : " points";
    if (fewest == most)
        return std::to_string(most) + unit;
    return std::to_string(fewest) + " to " + std::to_string(most) + unit;
}

namespace {

std::string seconds(double value)
{
    char text[32];
    // One decimal place, so 3.14 becomes "3.1".
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

Sentence voiceSentence(const ItemVoice& voice)
{
    switch (voice.kind) {
    case ItemVoice::Kind::recording:
        // A length of 0 or less is how voiceOf carries an unknown length, so only the file name is
        // shown.
        if (voice.seconds <= 0)
            return {QT_TRANSLATE_NOOP("lumble::Sentence", "recording %1"), {voice.recording}};
        // A known length with some speech shows both figures; a known length without speech falls
        // through to the "no speech" sentence.
        if (voice.speechSeconds > 0)
            return {QT_TRANSLATE_NOOP("lumble::Sentence", "recording %1: %2 s of speech in %3 s"),
                    {voice.recording, seconds(voice.speechSeconds), seconds(voice.seconds)}};
        return {QT_TRANSLATE_NOOP("lumble::Sentence", "recording %1: no speech in %2 s"),
                {voice.recording, seconds(voice.seconds)}};
    case ItemVoice::Kind::computer:
        return {QT_TRANSLATE_NOOP("lumble::Sentence", "computer voice (%1)"), {voice.language}};
    case ItemVoice::Kind::none:
        break;
    }
    // The none kind breaks out of the switch and ends here.
    return {QT_TRANSLATE_NOOP("lumble::Sentence", "none"), {}};
}

Sentence oneOf(const std::vector<std::string>& choices)
{
    std::string listed;
    // A separator goes before every choice except the first, giving "the, big, dog".
    for (const auto& choice : choices)
        listed.append(&choice == &choices.front() ? "" : ", ").append(choice);
    return {QT_TRANSLATE_NOOP("lumble::Sentence", "one of: %1"), {listed}};
}

std::string voiceText(const CheckedItem& item)
{
    if (item.voices.size() == 1)
        return voiceSentence(item.voices.front()).english();
    std::vector<std::string> voices;
    for (const auto& voice : item.voices)
        voices.push_back(voiceSentence(voice).english());
    return oneOf(voices).english();
}

std::string pictureText(const PictureFacts& picture)
{
    if (picture.kind != PictureFacts::Kind::picture)
        return {};
    return picture.format + " " + std::to_string(picture.size.width) + " \u00D7 " +
           std::to_string(picture.size.height);
}

} // namespace lumble
