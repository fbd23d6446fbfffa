// What the results journal costs the game's thread:
//   results_bench nextword   the finishing letter and Return to the next word, with
//                            .results and without, each step timed on its own
//   results_bench finished   one finished word told to the journal, its writer busy with the disk
#include "game/game.h"
#include "game/letter_check.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "results/results_journal.h"
#include "system/system_clock.h"
#include "support/fakes.h"
#include "support/in_memory_pictures.h"
#include "support/temp_library.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using lumble::testing::TempLibrary;
using Clock = std::chrono::steady_clock;

// Samples per run; both loops stop at this count, so spreadOf never sees an empty vector.
constexpr int wordsTimed = 5000;

struct Spread {
    double median;
    double p99;
};

// Sorts the copy and picks by index: of 5000 samples, element 2500 is the median and element 4950
// the 99th percentile.
Spread spreadOf(std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 99 / 100]};
}

// The last letter of each word and the Return after it, on a list of 50 words.
Spread nextWords(bool keepResults)
{
    TempLibrary library;
    lumble::testing::InMemoryPictureSource pictures;
    // Fifty entries in one group, each given a picture size so the in-memory source can answer for
    // it.
    for (int i = 0; i < 50; ++i) {
        const std::string name = "elephant." + std::to_string(i) + ".png";
        library.addFile("words/Animals/g/" + name);
        pictures.sizes[name] = {1600, 1200};
    }
    // The only difference between the two runs is whether words/.results exists when the journal
    // is made.
    if (keepResults)
        library.addFolder("words/.results");
    lumble::ResultsJournal journal(library.words());
    // Journal messages go to stderr; the second argument is ignored.
    journal.start(
        [](const std::string& logged, const std::string&) { std::fprintf(stderr, "%s\n", logged.c_str()); });
    const lumble::SystemClock clock;
    lumble::testing::FakeWindow window;
    lumble::testing::FakeDesktop system(library.root());
    lumble::DiskFolderLister lister;
    lumble::FileTextReader reader;
    lumble::testing::ScriptedRandom random;
    const auto fakes = system.services(lister, reader, pictures, random);
    lumble::Game game(window, {lister, reader, pictures, random, fakes.sound, fakes.screen, fakes.exit,
                               fakes.log, journal, clock, fakes.programFolder});
    game.Open();
    std::vector<double> micros;
    // Each pass finishes one word; once the game has left the word page, More and then Start bring
    // it back before any letter is typed.
    while (micros.size() < wordsTimed) {
        if (window.currentPage != lumble::Page::word) {
            game.btnMore_Action();
            game.btnStart_Action();
        }
        // Letters before the finishing one are typed outside the timing.
        while (lumble::characterCount(game.state().PhraseToSpell) > game.state().intCurrentLetter)
            game.KeyDown(lumble::expectedLetter(game.state()), false);
        // One sample spans the finishing letter and the Return, in microseconds on the steady
        // clock.
        const auto before = Clock::now();
        game.KeyDown(lumble::expectedLetter(game.state()), false);
        game.KeyDown("\r", false);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    // Closed before returning, while the temporary library still exists, with up to 60 seconds
    // allowed.
    journal.close(std::chrono::seconds(60));
    return spreadOf(micros);
}

int nextWord()
{
    // Without results first, then with; the printed ratio divides the median with results by the
    // median without.
    const auto off = nextWords(false);
    const auto on = nextWords(true);
    std::printf(
        "next word, %d of each: median %.1f us with results (99th percentile %.1f us), %.1f us without "
        "(%.1f us); ratio %.2f (goal 1.05)\n",
        wordsTimed, on.median, on.p99, off.median, off.p99, on.median / off.median);
    return 0;
}

int finished()
{
    TempLibrary library;
    library.addFolder("words/.results");
    lumble::ResultsJournal journal(library.words());
    // Started with an empty callback, unlike in nextWords.
    journal.start({});
    lumble::FinishedWord word;
    word.list = "Animals";
    word.group = "farm";
    word.item = "elephant.png";
    word.word = "elephant";
    word.letters = 8;
    word.wrongKeys = {{"k", "e"}, {"q", "l"}};
    word.points = 7;
    word.hints = 1;
    std::vector<double> micros;
    for (int i = 0; i < wordsTimed; ++i) {
        // The copy is made before the clock starts, so each sample is only the hand-over to
        // wordFinished.
        auto told = word;
        const auto before = Clock::now();
        journal.wordFinished(std::move(told));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    journal.close(std::chrono::seconds(60));
    const auto spread = spreadOf(micros);
    std::printf("a finished word on the game's thread, %d times: median %.2f us, 99th percentile %.2f us "
                "(goal 100 us)\n",
                wordsTimed, spread.median, spread.p99);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument picks the mode; anything else prints usage and returns 2.
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "nextword")
        return nextWord();
    if (mode == "finished")
        return finished();
    std::fprintf(stderr, "usage: results_bench nextword|finished\n");
    return 2;
}
