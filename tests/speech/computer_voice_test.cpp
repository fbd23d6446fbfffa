/*
 * Tests the speech synthesizer against its real engines by measuring the sound it returns instead
 * of comparing samples, since each making differs: length in seconds, loudness as root mean
 * square, and the longest near-silent stretch. A length tolerance that grows with duration lets
 * two sayings of one text count as the same. A suite run once per language checks the word alone,
 * then the word with its phrase and the pause between them, through one voice shared by every
 * case. Further tests cover the fallback notices for unknown languages, the desktop's language for
 * an empty tag, several threads at once, repeated making and empty words.
 */
#include "speech/computer_voice.h"

#include "speech/desktop_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace lumble {
namespace {

// Sample count over rate: 16000 samples at 16000 Hz give 1.0 second.
double seconds(const Pcm& sound)
{
    return static_cast<double>(sound.samples.size()) / sound.sampleRate;
}

double rms(const Pcm& sound)
{
    double sum = 0;
    // Each sample is squared as a double, so the sum of many small floats keeps its precision.
    for (float sample : sound.samples)
        sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

struct Quiet {
    double start = 0; // seconds
    double length = 0;
};

// The longest stretch of near silence.
Quiet longestQuiet(const Pcm& sound)
{
    // The scan counts samples below 0.002 in magnitude and remembers where the longest such run
    // began.
    std::size_t start = 0;
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        run = std::abs(sound.samples[i]) < 0.002f ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            // Start is moved back to the run's first sample: a run covering indexes 3, 4 and 5 has
            // run 3 at i = 5, so start = 5 + 1 - 3 = 3.
            start = i + 1 - run;
        }
    }
    // The rate is taken as a double so that both results are divided in floating point, not as
    // integers.
    const double rate = sound.sampleRate;
    return {static_cast<double>(start) / rate, static_cast<double>(longest) / rate};
}

// The engines excite their voices with random noise, whose quiet ends are cut
// where they fall below a threshold: two sayings of the same text differ in
// their samples and somewhat in their length, the more the longer they are.
double lengthTolerance(const Pcm& sound)
{
    // A sound of 2 seconds may differ by 0.1 + 0.2 = 0.3 seconds.
    return 0.1 + 0.1 * seconds(sound);
}

void expectSameLength(const Pcm& one, const Pcm& other)
{
    EXPECT_EQ(one.sampleRate, other.sampleRate);
    // The tolerance comes from `other`, so the second argument is the sound the first is measured
    // against.
    EXPECT_NEAR(seconds(one), seconds(other), lengthTolerance(other));
}

struct LanguageCase {
    std::string tag;
    std::string word;
    std::string phrase;
};

// gtest uses this to print a failing case as its tag alone.
void PrintTo(const LanguageCase& language, std::ostream* out)
{
    *out << language.tag;
}

class ComputerVoiceTest : public testing::TestWithParam<LanguageCase> {
protected:
    // A function-local static: one ComputerVoice is built on first use and shared by every
    // language case.
    static ComputerVoice& voice()
    {
        static ComputerVoice shared;
        return shared;
    }
};

TEST_P(ComputerVoiceTest, SaysTheWordThenAfterAPauseThePhrase)
{
    const auto& language = GetParam();
    // An empty phrase asks for the word alone, which is the reference for what follows.
    const auto word = voice().synthesize({language.tag, language.word, {}});
    ASSERT_TRUE(word.has_value());
    EXPECT_GT(word->sampleRate, 8000);
    EXPECT_GE(seconds(*word), 0.2);
    EXPECT_LE(seconds(*word), 5.0);
    EXPECT_GT(rms(*word), 0.01);
    // No quiet inside the word may be as long as the half-second pause that the phrase brings.
    EXPECT_LT(longestQuiet(*word).length, 0.3);

    const auto both = voice().synthesize({language.tag, language.word, language.phrase});
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(both->sampleRate, word->sampleRate);
    // Longer than the word plus 0.5 seconds of pause plus at least 0.2 seconds of phrase.
    EXPECT_GT(seconds(*both), seconds(*word) + 0.5 + 0.2);
    // The word as said alone, then the pause.
    const Quiet pause = longestQuiet(*both);
    EXPECT_GE(pause.length, 0.5);
    EXPECT_LT(pause.length, 0.6);
    // The pause must begin where the word said alone ends, which shows the word comes first and is
    // said the same way.
    EXPECT_NEAR(pause.start, seconds(*word), lengthTolerance(*word));
}

INSTANTIATE_TEST_SUITE_P(Languages, ComputerVoiceTest,
                         testing::Values(LanguageCase{"en", "cat", "the cat sat on the mat"},
                                         LanguageCase{"en-GB", "lemon", "a yellow lemon"},
                                         LanguageCase{"fr", "chat", "le chat dort"},
                                         LanguageCase{"de", "Katze", "die Katze schläft"},
                                         LanguageCase{"es", "gato", "el gato duerme"},
                                         LanguageCase{"pt_BR", "gato", "o gato dorme"},
                                         LanguageCase{"IT", "gatto", "il gatto dorme"}),
                         [](const auto& test) {
                             // Test names may hold only letters, digits and underscores, so
                             // "en-GB" becomes "en_GB"; "pt_BR" stays as it is.
                             std::string name = test.param.tag;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ComputerVoiceFallbackTest, AnUnknownLanguageIsSaidInEnglishAndReportedOncePerLanguage)
{
    std::vector<std::string> notices;
    // Notices go to this callback; building the voice reports nothing yet.
    ComputerVoice voice([&](const std::string& notice) { notices.push_back(notice); });
    EXPECT_TRUE(notices.empty());

    const auto english = voice.synthesize({"en", "apple", {}});
    // The same tag twice and once in capitals: one notice in all shows that repeats and case make
    // no new report.
    for (const char* tag : {"tlh", "tlh", "TLH"}) {
        const auto fallback = voice.synthesize({tag, "apple", {}});
        ASSERT_TRUE(fallback.has_value());
        ASSERT_TRUE(english.has_value());
        // Compared by length with English, since the samples of two makings never match.
        expectSameLength(*fallback, *english);
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("tlh"), std::string::npos) << notices[0];
    // A notice must fit on one line.
    EXPECT_EQ(notices[0].find('\n'), std::string::npos) << notices[0];

    // A second unknown tag adds one notice, and English afterwards adds none.
    voice.synthesize({"x-unknown", "pear", {}});
    voice.synthesize({"en", "pear", {}});
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[1].find("x-unknown"), std::string::npos) << notices[1];
}

TEST(ComputerVoiceDesktopTest, AnEmptyLanguageIsTheDesktops)
{
    // No notice callback, and a desktop whose LANG is German.
    ComputerVoice german({}, desktopIn("de_DE.UTF-8"));
    const auto fromDesktop = german.synthesize({"", "Hund", {}});
    const auto asked = german.synthesize({"de", "Hund", {}});
    const auto english = german.synthesize({"en", "Hund", {}});
    ASSERT_TRUE(fromDesktop.has_value());
    ASSERT_TRUE(asked.has_value());
    ASSERT_TRUE(english.has_value());
    expectSameLength(*fromDesktop, *asked);
    // A rate unlike English's shows the empty tag was not said with the English engine.
    EXPECT_NE(fromDesktop->sampleRate, english->sampleRate);
}

TEST(ComputerVoiceThreadsTest, VoicesOnSeveralThreadsShareTheEnginesSafely)
{
    // Each engine keeps global state: two threads say English through flite's
    // one voice, two say French and German through espeak-ng's one state.
    // Each thread says one text with its phrase, then one without, in turn.
    const std::vector<Speech> sayings{{"en", "apple", "a big red apple"},
                                      {"en", "bike", "we ride a bike"},
                                      {"fr", "pomme", "une pomme rouge"},
                                      {"de", "Katze", "die Katze schläft"}};
    // One list of results per thread, each written only by its own thread and read only after
    // every join.
    std::vector<std::vector<std::optional<Pcm>>> said(sayings.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < sayings.size(); ++i)
        threads.emplace_back([&, i] {
            // Each thread has its own ComputerVoice, so any sharing happens in the engines beneath
            // it.
            ComputerVoice voice;
            for (int time = 0; time < 10; ++time) {
                Speech speech = sayings[i];
                // Odd turns drop the phrase, so even turns say word and phrase.
                if (time % 2 == 1)
                    speech.phrase.clear();
                said[i].push_back(voice.synthesize(speech));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < sayings.size(); ++i)
        for (std::size_t time = 0; time < said[i].size(); ++time) {
            ASSERT_TRUE(said[i][time].has_value()) << sayings[i].word;
            // time % 2 picks the thread's first result of the same kind: turn 7 is measured
            // against turn 1, turn 4 against turn 0.
            expectSameLength(*said[i][time], *said[i][time % 2]);
        }
}

TEST(ComputerVoiceRepeatTest, EachMakingOfTheSameSpeechIsNew)
{
    // The engines' noise differs from one making to the next; the voice
    // player keeps the last sound for a press that says it again.
    ComputerVoice voice;
    const Speech cat{"en", "cat", "the cat sat on the mat"};
    const auto first = voice.synthesize(cat);
    const auto again = voice.synthesize(cat);
    const auto alone = voice.synthesize({"en", "cat", {}});
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(again.has_value());
    ASSERT_TRUE(alone.has_value());
    EXPECT_LT(seconds(*alone), seconds(*first));
    expectSameLength(*again, *first);
    // Same length but different samples: the sound is made anew each time.
    EXPECT_NE(again->samples, first->samples);
}

TEST(ComputerVoiceEmptyTest, AnEmptyWordSaysNothing)
{
    std::vector<std::string> notices;
    ComputerVoice voice([&](const std::string& notice) { notices.push_back(notice); });
    // No sound for an empty or blank word, whatever the phrase or language, and an unknown tag
    // with an empty word gives no notice.
    EXPECT_FALSE(voice.synthesize({"en", "", {}}).has_value());
    EXPECT_FALSE(voice.synthesize({"fr", "", "le chat"}).has_value());
    EXPECT_FALSE(voice.synthesize({"en", " ", {}}).has_value());
    EXPECT_FALSE(voice.synthesize({"tlh", "", {}}).has_value());
    EXPECT_TRUE(notices.empty());
}

} // namespace
} // namespace lumble
