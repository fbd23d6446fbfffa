// Whole-program measurements through the real main window on the offscreen
// platform: memory over a game of photos, the cost of a key press, and Start.
//   game_bench photos DIR N [FORMAT] writes N photos into DIR/words/Photos/g: 24-megapixel
//                                    JPEGs, or with FORMAT heic or avif 12-megapixel ones
//   game_bench memory DIR [voices]   plays DIR/words/Photos to the end; prints peak memory. With
//                                    voices, through the desktop's sound, each word held for its voice
//   game_bench libheif FILE          decodes FILE with libheif alone into RGB; prints peak memory
//   game_bench keys                  10,000 key presses on the word page; prints median and p99
//   game_bench wrongkeys             wrong keys with the bell asked of the sound server, and silent
//   game_bench start DIR LIST RUNS   times Start on DIR/words/LIST; prints the median
//   game_bench choose DIR LIST       times a child's press on Who is playing? to the start page, then
//                                    Start to the first word of DIR/words/LIST; prints the medians
//   game_bench nextword DIR VOICE    times the next word on lists of twenty pictures written into DIR,
//                                    with VOICE as every word's recording and without; prints the ratio
//   game_bench say DIR LIST          plays DIR/words/LIST through the desktop's sound as told on stdin:
//                                    each line presents the next word (the first presses Start) and
//                                    prints "shown PRESSED PAINTED WORD" in seconds of CLOCK_MONOTONIC
#include "app/desktop_sound.h"
#include "app/qorvi_wendaro.h"
#include "bench/bench_inputs.h"
#include "bench/libheif_floor.h"
#include "bench/typing.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "library/word_gathering.h"
#include "pictures/word_picture.h"
#include "support/fakes.h"
#include "support/temp_library.h"
#include "system/system_random.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Program {
    // `sound` plays instead of the recorded one when given.
    explicit Program(const std::filesystem::path& folder, lumble::Sound* sound = nullptr)
        : desktop(folder, lumble::Size{1280, 1024}), window(services(sound))
    {
    }
    lumble::testing::FakeDesktop desktop;
    lumble::DiskFolderLister lister;
    lumble::FileTextReader reader;
    lumble::QtPictureSource pictures{PLUGIN_FOLDER};
    lumble::SystemRandom random;
    qorviWendaro window;

    lumble::GameServices services(lumble::Sound* sound)
    {
        const auto recorded = desktop.services(lister, reader, pictures, random);
        return {lister,
                reader,
                pictures,
                random,
                sound ? *sound : recorded.sound,
                recorded.screen,
                recorded.exit,
                recorded.log,
                recorded.journal,
                recorded.clock,
                recorded.programFolder};
    }

    void press(const QString& text)
    {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
    void selectList(const std::string& name)
    {
        auto* lists = window.findChild<QComboBox*>("ddlWordLists");
        lists->setCurrentIndex(lists->findText(QString::fromStdString(name)));
    }
};

int photos(const std::filesystem::path& folder, int count, const std::string& format)
{
    const auto group = folder / "words/Photos/g";
    std::filesystem::create_directories(group);
    const auto first = QString::fromStdString((group / ("photo." + format)).string());
    if (format == "jpg")
        lumble::bench::writePhoto(first, 6000, 4000, "JPEG");
    else
        lumble::bench::writeHeifPhoto(first, 4000, 3000); // 12 megapixels, as phones take them
    const char* names[] = {"cat", "dog", "sun", "hat", "bus", "cow", "pig", "hen", "fox", "owl"};
    for (int i = 0; i < count; ++i) {
        const auto name =
            std::string(names[i % 10]) + "." + names[i % 10] + "." + std::to_string(i) + "." + format;
        std::filesystem::copy_file(first.toStdString(), group / name);
    }
    std::filesystem::remove(first.toStdString());
    return 0;
}

// A voice is made on the sound's own thread; a word held this long has its voice made and playing.
constexpr auto voiceTime = std::chrono::milliseconds(300);

int memory(const std::filesystem::path& folder, bool voices)
{
    std::unique_ptr<lumble::DesktopSound> desktopSound;
    if (voices)
        desktopSound = std::make_unique<lumble::DesktopSound>(PLUGIN_FOLDER);
    Program program(folder, desktopSound.get());
    program.window.showOnMainScreen();
    QCoreApplication::processEvents();
    const long startPage = peakMegabytes();
    program.selectList("Photos");
    program.window.game().btnStart_Action();
    int words = 0;
    while (program.window.game().state().page == lumble::Page::word) {
        ++words;
        while (!program.window.game().state().boolWordFinished)
            program.window.game().WordButton_Action();
        QCoreApplication::processEvents();
        if (voices)
            std::this_thread::sleep_for(voiceTime);
        program.press("\r");
    }
    const long end = peakMegabytes();
    std::printf(
        "memory: %d photos played; peak resident memory %ld MB on the start page, %ld MB after the game "
        "(+%ld MB)\n",
        words, startPage, end, end - startPage);
    return 0;
}

int libheifMemory(const std::string& file)
{
    const long before = peakMegabytes();
    lumble::bench::decodeWithLibheif(file.c_str());
    const long after = peakMegabytes();
    std::printf(
        "libheif alone, one photo into RGB: peak resident memory %ld MB before, %ld MB after (+%ld MB)\n",
        before, after, after - before);
    return 0;
}

double percentile(std::vector<double> values, int percent)
{
    std::sort(values.begin(), values.end());
    return values[values.size() * percent / 100];
}

// Two ends for each key: the game has set the new masked phrase on its label,
// and the event loop has painted the page again (a wrong key changes nothing,
// so nothing is painted for it).
int keys()
{
    lumble::testing::TempLibrary library;
    for (int i = 0; i < 50; ++i)
        library.addFile("words/Long/g/elephant.elephant." + std::to_string(i) + ".png");
    Program program(library.root());
    program.window.show();
    QCoreApplication::processEvents();
    program.window.game().btnStart_Action();
    std::vector<double> handled;
    std::vector<double> painted;
    for (int i = 0; i < 10000; ++i) {
        if (program.window.game().state().page != lumble::Page::word) {
            program.window.game().btnMore_Action();
            program.window.game().btnStart_Action();
            QCoreApplication::processEvents();
        }
        const auto key = QString::fromStdString(lumble::bench::nextKey(program.window.game().state(), i));
        const auto before = Clock::now();
        program.press(key);
        handled.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        QCoreApplication::processEvents();
        painted.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    std::printf(
        "keys: %zu key presses; to the new phrase on its label: median %.1f us, 99th percentile %.1f us\n"
        "      to the page painted again: median %.1f us, 99th percentile %.1f us\n",
        handled.size(), percentile(handled, 50), percentile(handled, 99), percentile(painted, 50),
        percentile(painted, 99));
    return 0;
}

// A wrong key from KeyDown to the page updated and painted, the beep a request
// for the desktop's bell (played on the sound's own thread) or a beep that does
// nothing. Keys come a child's quick 30 ms apart, so the sounds overlap.
int wrongKeys()
{
    lumble::testing::TempLibrary library;
    library.addFile("words/Long/g/elephant.png");
    const auto time = [&library](lumble::Sound* sound) {
        Program program(library.root(), sound);
        program.window.show();
        program.window.game().btnStart_Action();
        QCoreApplication::processEvents();
        std::vector<double> updated;
        for (int i = 0; i < 300; ++i) {
            const auto before = Clock::now();
            program.press("z");
            QCoreApplication::processEvents();
            updated.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return updated;
    };
    const auto silent = time(nullptr);
    lumble::DesktopSound desktopSound{PLUGIN_FOLDER};
    const auto sounding = time(&desktopSound);
    std::printf("wrong keys: %zu each; median %.1f us with the bell asked for (99th percentile %.1f us), "
                "%.1f us silent (%.1f us); ratio %.2f (goal 1)\n",
                sounding.size(), percentile(sounding, 50), percentile(sounding, 99), percentile(silent, 50),
                percentile(silent, 99), percentile(sounding, 50) / percentile(silent, 50));
    return 0;
}

int start(const std::filesystem::path& folder, const std::string& list, int runs)
{
    Program program(folder);
    program.selectList(list);
    std::vector<double> millis;
    for (int run = 0; run < runs; ++run) {
        const auto before = Clock::now();
        program.window.game().btnStart_Action();
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        program.window.game().recoverFromFailure("next run"); // back to an empty queue
    }
    const auto words = lumble::gatherWordItems(program.lister, folder / "words" / list).size();
    std::printf("start: %zu words gathered and shuffled, median %.1f ms over %d runs\n", words,
                percentile(millis, 50), runs);
    return 0;
}

double millisSince(Clock::time_point before)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - before).count();
}

// A child's press on Who is playing? to the start page painted, then Start to
// the first word painted, twenty times over, each time another child. Without
// players the game begins on the start page, and only Start is timed: the floor.
int choose(const std::filesystem::path& folder, const std::string& list)
{
    Program program(folder);
    program.window.showOnMainScreen();
    QCoreApplication::processEvents();
    auto& game = program.window.game();
    const std::size_t players = game.state().players.size();
    std::vector<double> toStartPage;
    std::vector<double> toFirstWord;
    for (int run = 0; run < 20; ++run) {
        if (players > 0) {
            const auto pressed = Clock::now();
            game.playerButton_Action(run % players);
            QCoreApplication::processEvents();
            toStartPage.push_back(millisSince(pressed));
        }
        program.selectList(list);
        const auto started = Clock::now();
        game.btnStart_Action();
        QCoreApplication::processEvents();
        toFirstWord.push_back(millisSince(started));
        if (game.state().page != lumble::Page::word) {
            std::fprintf(stderr, "choose: Start showed no word of %s\n", list.c_str());
            return 1;
        }
        game.btnMore_Action(); // the next child's turn
        QCoreApplication::processEvents();
    }
    if (players > 0)
        std::printf(
            "choose: %zu players; a press on Who is playing? to the start page painted: median %.1f ms "
            "(slowest %.1f ms)\n",
            players, percentile(toStartPage, 50), std::ranges::max(toStartPage));
    std::printf("choose: %zu players; Start to the first word painted: median %.1f ms (slowest %.1f ms)\n",
                players, percentile(toFirstWord, 50), std::ranges::max(toFirstWord));
    return 0;
}

double secondsNow()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Two lists of twenty photos, Voiced with a recording for each, Plain without.
void writeVoicedAndPlainLists(const std::filesystem::path& folder, const std::filesystem::path& recording)
{
    const auto first = folder / "picture.jpg";
    lumble::bench::writePhoto(QString::fromStdString(first.string()), 1600, 1200, "JPEG");
    const char* names[] = {"cat", "dog", "sun", "hat", "bus", "cow", "pig", "hen", "fox", "owl"};
    for (const char* list : {"Plain", "Voiced"}) {
        const auto group = folder / "words" / list / "g";
        std::filesystem::create_directories(group / ".voice");
        for (int i = 0; i < 20; ++i) {
            const std::string stem =
                std::string(names[i % 10]) + "." + names[i % 10] + "." + std::to_string(i);
            std::filesystem::copy_file(first, group / (stem + ".jpg"));
            if (std::string(list) == "Voiced")
                std::filesystem::copy_file(recording,
                                           group / ".voice" / (stem + recording.extension().string()));
        }
    }
}

// Milliseconds from each Return that finishes a word to the next word's page, by list.
std::map<std::string, std::vector<double>> timeNextWords(Program& program)
{
    std::map<std::string, std::vector<double>> millis;
    for (int game = 0; game < 5; ++game) {
        for (const char* list : {"Plain", "Voiced"}) {
            program.selectList(list);
            program.window.game().btnStart_Action();
            QCoreApplication::processEvents();
            while (program.window.game().state().page == lumble::Page::word) {
                while (!program.window.game().state().boolWordFinished)
                    program.window.game().WordButton_Action();
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(voiceTime); // the child's time on the word
                const auto before = Clock::now();
                program.press("\r");
                QCoreApplication::processEvents();
                if (program.window.game().state().page == lumble::Page::word)
                    millis[list].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            }
            program.window.game().btnMore_Action();
        }
    }
    return millis;
}

// The next word, from the Return that finishes a word to the new word's page
// painted, on a list of twenty pictures with a recording each and on the same
// list without: the games alternate, so a busy moment slows both alike.
int nextWord(const std::filesystem::path& folder, const std::filesystem::path& recording)
{
    writeVoicedAndPlainLists(folder, recording);
    lumble::DesktopSound desktopSound{PLUGIN_FOLDER};
    Program program(folder, &desktopSound);
    program.window.show();
    auto millis = timeNextWords(program);
    const double plain = percentile(millis["Plain"], 50);
    const double voiced = percentile(millis["Voiced"], 50);
    std::printf("next word (1600 x 1200 JPEG), %zu of each: median %.1f ms with a recording (99th percentile "
                "%.1f ms), %.1f ms without (%.1f ms); ratio %.2f (goal 1.1)\n",
                millis["Voiced"].size(), voiced, percentile(millis["Voiced"], 99), plain,
                percentile(millis["Plain"], 99), voiced / plain);
    return 0;
}

// Plays a list as a script that hears the voices in a recording of the sound
// server tells it on stdin: "finish" finishes the word by hints (its voice then
// says the word once more), any other line presses Start or, on a finished
// word, Return, and says when the next word was asked for and shown.
int say(const std::filesystem::path& folder, const std::string& list)
{
    lumble::DesktopSound desktopSound{PLUGIN_FOLDER};
    Program program(folder, &desktopSound);
    program.window.show();
    program.selectList(list);
    QCoreApplication::processEvents();
    std::string line;
    bool started = false;
    while (std::getline(std::cin, line)) {
        auto& game = program.window.game();
        if (line == "finish") {
            while (!game.state().boolWordFinished)
                game.WordButton_Action();
            QCoreApplication::processEvents();
            std::printf("finished\n");
            std::fflush(stdout);
            continue;
        }
        const double pressed = secondsNow();
        if (started)
            program.press("\r");
        else
            game.btnStart_Action();
        started = true;
        QCoreApplication::processEvents();
        const double painted = secondsNow();
        if (program.window.game().state().page != lumble::Page::word)
            break;
        std::printf("shown %.6f %.6f %s\n", pressed, painted, game.state().PhraseToSpell.c_str());
        std::fflush(stdout);
    }
    std::printf("results\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "photos")
        return photos(args[1], std::stoi(args[2]), args.size() == 4 ? args[3] : "jpg");
    if ((args.size() == 2 || (args.size() == 3 && args[2] == "voices")) && args[0] == "memory")
        return memory(args[1], args.size() == 3);
    if (args.size() == 2 && args[0] == "libheif")
        return libheifMemory(args[1]);
    if (args.size() == 1 && args[0] == "keys")
        return keys();
    if (args.size() == 1 && args[0] == "wrongkeys")
        return wrongKeys();
    if (args.size() == 4 && args[0] == "start")
        return start(args[1], args[2], std::stoi(args[3]));
    if (args.size() == 3 && args[0] == "choose")
        return choose(args[1], args[2]);
    if (args.size() == 3 && args[0] == "nextword")
        return nextWord(args[1], args[2]);
    if (args.size() == 3 && args[0] == "say")
        return say(args[1], args[2]);
    std::fprintf(stderr, "usage: see the top of bench/game_bench.cpp\n");
    return 2;
}
