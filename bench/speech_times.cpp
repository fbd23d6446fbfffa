// How long the computer voice takes to make a word, and a word with its
// phrase, ready to play: the median and the worst of 20 of each, per language,
// and what the first saying costs without the warm-up the voice does itself.
#include "speech/computer_voice.h"
#include "speech/espeak_speakers.h"
#include "speech/flite_speaker.h"
#include "speech/pace.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Declared with C linkage and handed by pointer to FliteSpeaker in the flite run.
extern "C" cst_voice_struct* register_cmu_us_rms(const char*);

namespace {

// Wall time, and this thread's own processor time, which a machine busy
// with other work inflates far less.
struct Time {
    // Wall time comes from CLOCK_MONOTONIC and processor time from the thread's own CPU clock,
    // both in milliseconds.
    double wall = 0;
    double processor = 0;
};

// Reads a POSIX clock as milliseconds: 2 s and 500000 ns give 2000.5.
double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Each clock is read before and after work on this thread; the thread clock counts only this
// thread's processor use.
Time timeOf(const std::function<void()>& work)
{
    const double wall = millisecondsOn(CLOCK_MONOTONIC);
    const double processor = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    work();
    return {millisecondsOn(CLOCK_MONOTONIC) - wall, millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - processor};
}

struct Sample {
    std::string word;
    std::string phrase;
};

struct Language {
    std::string tag;
    std::vector<Sample> samples;
};

// Three samples per language; over 20 runs the modulo picks them 7, 7 and 6 times.
const std::vector<Language> languages{
    {"en", {{"cat", "the cat sat on the mat"}, {"apple", "a big red apple"}, {"bike", "my bike is fast"}}},
    {"fr", {{"chat", "le chat dort"}, {"pomme", "une pomme rouge"}, {"vélo", "mon vélo est rapide"}}},
    {"de",
     {{"Katze", "die Katze schläft"}, {"Apfel", "ein roter Apfel"}, {"Fahrrad", "mein Fahrrad ist schnell"}}},
    {"es",
     {{"gato", "el gato duerme"}, {"manzana", "una manzana roja"}, {"bicicleta", "mi bicicleta es rápida"}}},
};

// The median and the largest of one part of the times.
std::pair<double, double> summary(const std::vector<Time>& times, double Time::*part)
{
    std::vector<double> values;
    for (const Time& time : times)
        values.push_back(time.*part);
    std::sort(values.begin(), values.end());
    // With 20 values, the median is the mean of sorted elements 9 and 10, and the worst is the
    // last element.
    return {(values[values.size() / 2 - 1] + values[values.size() / 2]) / 2, values.back()};
}

void report(const char* what, const std::vector<Time>& times)
{
    const auto [wall, worstWall] = summary(times, &Time::wall);
    const auto [processor, worstProcessor] = summary(times, &Time::processor);
    std::printf("  %-15s median %6.1f ms, worst %6.1f ms; processor time median %6.1f ms, worst %6.1f ms\n",
                what, wall, worstWall, processor, worstProcessor);
}

// Makes the same call twice in a row; comparing the two timings shows what the first saying costs
// beyond a later one.
void reportFirst(const char* what, const std::function<void()>& say)
{
    const Time first = timeOf(say);
    const Time second = timeOf(say);
    std::printf(
        "%s, without a warm-up: first %.1f ms (processor %.1f ms), then %.1f ms (processor %.1f ms)\n", what,
        first.wall, first.processor, second.wall, second.processor);
}

} // namespace

int main()
{
    constexpr std::size_t runs = 20;
    // A new FliteSpeaker is built inside the call, so both timings include making the voice as
    // well as saying the word.
    reportFirst("flite's English voice made and saying a word", [] {
        lumble::FliteSpeaker english(register_cmu_us_rms, lumble::fliteDurationStretch);
        english.say("cat");
    });
    // A fresh EspeakSpeakers is made on each call, at the game's words-per-minute setting.
    reportFirst("espeak-ng's French saying a word",
                [] { lumble::EspeakSpeakers().say("chat", "roa/fr", lumble::espeakWordsPerMinute); });

    std::unique_ptr<lumble::ComputerVoice> voice;
    // Construction and prepare are timed together as the cost of making the game's voice ready.
    const Time made = timeOf([&] {
        voice = std::make_unique<lumble::ComputerVoice>();
        voice->prepare();
    });
    std::printf("The game's voice made, with its warm-up: %.1f ms (processor %.1f ms)\n", made.wall,
                made.processor);
    std::printf("Each of %zu sayings, ready to play:\n", runs);
    for (const Language& language : languages) {
        // Prints the speaker the catalog picks for the tag beside the tag.
        std::printf("%s (%s):\n", language.tag.c_str(),
                    lumble::SpeakerCatalog().speakerFor(language.tag).name.c_str());
        std::vector<Time> words;
        std::vector<Time> phrases;
        for (std::size_t run = 0; run < runs; ++run) {
            const Sample& sample = language.samples[run % language.samples.size()];
            // Words alone, with an empty phrase, alternate with words and their phrase within each
            // run, both through the one voice already warmed up above.
            words.push_back(timeOf([&] { voice->synthesize({language.tag, sample.word, {}}); }));
            phrases.push_back(timeOf([&] { voice->synthesize({language.tag, sample.word, sample.phrase}); }));
        }
        report("word", words);
        report("word and phrase", phrases);
    }
}
