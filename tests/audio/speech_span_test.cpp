/*
 * Runs speechSpan on synthesized memos and checks where it places the word. Each Case pairs a memo
 * with whether any speech is in it. For memos with speech, the span's sample bounds are turned
 * into seconds. They must cover the voiced part plus a margin and the soft sounds, yet stay close
 * to the word.
 */
#include "recordings/speech_span.h"

#include "recordings/recording_decoder.h"

#include "audio/memos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lumble::testing {
namespace {

// speech says whether speechSpan must find a span at all.
struct Case {
    std::string name;
    Memo memo;
    bool speech;
};

void PrintTo(const Case& tried, std::ostream* out)
{
    *out << tried.name;
}

class SpeechSpan : public ::testing::TestWithParam<Case> {};

// Kept: the whole word with its soft sounds, and at least 0.1 s around its
// voiced part; left out: the room and the taps more than 0.3 s away.
TEST_P(SpeechSpan, KeepsTheWordWithAMarginAndLeavesOutTheRoomAroundIt)
{
    const Memo& memo = GetParam().memo;
    const Pcm pcm = recorded(memo);
    const auto span = speechSpan(pcm);
    // Memos of only room, clicks or nothing must give no span; the rest must give one.
    ASSERT_EQ(span.has_value(), GetParam().speech);
    if (!span)
        return;
    const double length = static_cast<double>(pcm.samples.size()) / playRate;
    const double begin = static_cast<double>(span->begin) / playRate;
    const double end = static_cast<double>(span->end) / playRate;
    const auto [voicedFrom, voicedTo] = extent(memo, {Sound::vowel});
    // The word runs from the first hiss or vowel to the last, so a pause between two vowels lies
    // inside it.
    const auto [wordFrom, wordTo] = extent(memo, {Sound::vowel, Sound::hiss});
    // In QuietRoom the vowel lies at 0.8 to 1.4 s, so begin must be at most min(0.8, 0.7) = 0.7
    // and end at least 1.5. The next checks keep begin at 0.5 or later and end at 1.7 or earlier.
    EXPECT_LE(begin, std::max(0.0, std::min(wordFrom, voicedFrom - 0.1)));
    // The max with 0 and the min with length let a word at the memo's edge pass. In WordCutTight,
    // for example, begin must be 0 and end must reach 0.8.
    EXPECT_GE(end, std::min(length, std::max(wordTo, voicedTo + 0.1)));
    // In TapsAroundTheWord the clicks end at 0.11 s and start at 2.21 s, outside the allowed 0.61
    // to 1.71 s.
    EXPECT_GE(begin, wordFrom - 0.3);
    EXPECT_LE(end, wordTo + 0.3);
}

// Levels as a phone records them: a room's noise at -65 to -45 dBFS, the voice far above.
const std::vector<Case> cases{
    {"QuietRoom", {-65, {{Sound::room, 0.8}, {Sound::vowel, 0.6, -20}, {Sound::room, 1.0}}}, true},
    {"PhoneRoom", {-55, {{Sound::room, 0.5}, {Sound::vowel, 0.5, -22}, {Sound::room, 0.9}}}, true},
    {"NoisyRoom", {-45, {{Sound::room, 1.0}, {Sound::vowel, 0.7, -18}, {Sound::room, 1.0}}}, true},
    {"WaveringRoom", {-50, {{Sound::room, 1.0}, {Sound::vowel, 0.7, -18}, {Sound::room, 1.0}}, 3}, true},
    {"SoftVoiceInAQuietRoom",
     {-62, {{Sound::room, 0.7}, {Sound::vowel, 0.6, -45}, {Sound::room, 0.8}}},
     true},
    {"DigitalSilenceAround", {{}, {{Sound::room, 0.6}, {Sound::vowel, 0.5, -20}, {Sound::room, 0.6}}}, true},
    {"WordCutTight", {-60, {{Sound::vowel, 0.8, -20}}}, true},
    {"ClickThenSilence", {{}, {{Sound::room, 0.3}, {Sound::click, 0.01, -6}, {Sound::room, 2.0}}}, false},
    {"ClickThenRoom", {-55, {{Sound::room, 0.3}, {Sound::click, 0.01, -6}, {Sound::room, 2.0}}}, false},
    {"TapsAroundTheWord",
     {-55,
      {{Sound::room, 0.1},
       {Sound::click, 0.01, -6},
       {Sound::room, 0.8},
       {Sound::vowel, 0.5, -20},
       {Sound::room, 0.8},
       {Sound::click, 0.01, -6},
       {Sound::room, 0.1}}},
     true},
    {"SoftOnset",
     {-55, {{Sound::room, 0.8}, {Sound::hiss, 0.12, -50}, {Sound::vowel, 0.4, -20}, {Sound::room, 0.9}}},
     true},
    {"AudibleHissOnset",
     {-55, {{Sound::room, 0.8}, {Sound::hiss, 0.2, -38}, {Sound::vowel, 0.4, -20}, {Sound::room, 0.9}}},
     true},
    {"SoftFinalT",
     {-55,
      {{Sound::room, 0.8},
       {Sound::vowel, 0.4, -20},
       {Sound::room, 0.08},
       {Sound::hiss, 0.03, -35},
       {Sound::room, 0.9}}},
     true},
    {"SoftFinalS",
     {-55, {{Sound::room, 0.8}, {Sound::vowel, 0.4, -20}, {Sound::hiss, 0.15, -48}, {Sound::room, 0.9}}},
     true},
    {"PauseInsideTheWord",
     {-55,
      {{Sound::room, 0.7},
       {Sound::vowel, 0.25, -20},
       {Sound::room, 0.35},
       {Sound::vowel, 0.3, -24},
       {Sound::room, 0.8}}},
     true},
    {"QuietRoomAlone", {-65, {{Sound::room, 2.5}}}, false},
    {"PhoneRoomAlone", {-55, {{Sound::room, 2.5}}}, false},
    {"NoisyRoomAlone", {-45, {{Sound::room, 2.5}}}, false},
    {"WaveringRoomAlone", {-50, {{Sound::room, 2.5}}, 3}, false},
    {"Silence", {{}, {{Sound::room, 2.0}}}, false},
    {"Nothing", {{}, {}}, false},
};

INSTANTIATE_TEST_SUITE_P(Memos, SpeechSpan, ::testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace lumble::testing
