#include "check/item_text.h"

#include "text/unicode_text.h"

#include <algorithm>
#include <cstdio>

namespace lumble {

std::string shownPhrase(const CheckedItem& item)
{
    if (item.plays.size() != 1)
        return item.plays.empty() ? std::string() : item.phrase;
    const auto& play = item.plays.front();
    return maskedPhrase(play.PhraseToSpellStart, play.PhraseToSpellMask, play.PhraseToSpellEnd);
}

std::string wordToSpellText(const CheckedItem& item)
{
    if (item.plays.size() == 1)
        return item.plays.front().PhraseToSpell;
    std::string text = "one of: ";
    for (const auto& play : item.plays)
        text.append(&play == &item.plays.front() ? "" : ", ").append(play.PhraseToSpell);
    return text;
}

std::string pointsText(const CheckedItem& item)
{
    int fewest = 0;
    int most = 0;
    for (const auto& play : item.plays) {
        const int points = characterCount(play.PhraseToSpell);
        fewest = &play == &item.plays.front() ? points : std::min(fewest, points);
        most = std::max(most, points);
    }
    const std::string unit = most == 1 ? " point" : " points";
    if (fewest == most)
        return std::to_string(most) + unit;
    return std::to_string(fewest) + " to " + std::to_string(most) + unit;
}

namespace {

std::string describeVoice(const ItemVoice& voice)
{
    switch (voice.kind) {
    case ItemVoice::Kind::recording: {
        if (voice.seconds <= 0)
            return "recording " + voice.recording;
        char lengths[64];
        if (voice.speechSeconds > 0)
            std::snprintf(lengths, sizeof lengths, ": %.1f s of speech in %.1f s", voice.speechSeconds,
                          voice.seconds);
        else
            std::snprintf(lengths, sizeof lengths, ": no speech in %.1f s", voice.seconds);
        return "recording " + voice.recording + lengths;
    }
    case ItemVoice::Kind::computer:
        return "computer voice (" + voice.language + ")";
    case ItemVoice::Kind::none:
        break;
    }
    return "none";
}

} // namespace

std::string voiceText(const CheckedItem& item)
{
    if (item.voices.size() == 1)
        return describeVoice(item.voices.front());
    std::string text = "one of: ";
    for (const auto& voice : item.voices)
        text.append(&voice == &item.voices.front() ? "" : ", ").append(describeVoice(voice));
    return text;
}

std::string pictureText(const PictureFacts& picture)
{
    if (picture.kind != PictureFacts::Kind::picture)
        return {};
    return picture.format + " " + std::to_string(picture.size.width) + " \u00D7 " +
           std::to_string(picture.size.height);
}

} // namespace lumble
