// Whole-program measurements through the real main window on the offscreen
// platform: memory over a game of photos, the cost of a key press, and Start.
//   game_bench photos DIR N [FORMAT] writes N photos into DIR/words/Photos/g: 24-megapixel
//                                    JPEGs, or with FORMAT heic or avif 12-megapixel ones
//   game_bench memory DIR            plays DIR/words/Photos to the end; prints peak memory
//   game_bench libheif FILE          decodes FILE with libheif alone into RGB; prints peak memory
//   game_bench keys                  10,000 key presses on the word page; prints median and p99
//   game_bench wrongkeys             wrong keys with the bell asked of the sound server, and silent
//   game_bench start DIR LIST RUNS   times Start on DIR/words/LIST; prints the median
#include "app/qorvi_wendaro.h"
#include "bench/bench_inputs.h"
#include "bench/libheif_floor.h"
#include "bench/typing.h"
#include "library/word_gathering.h"
#include "platform/disk_folder_lister.h"
#include "platform/file_text_reader.h"
#include "platform/qt/desktop_sound.h"
#include "platform/qt/word_picture.h"
#include "platform/system_random.h"
#include "support/fakes.h"
#include "support/temp_library.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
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
    lumble::QtPictureSource pictures;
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

int memory(const std::filesystem::path& folder)
{
    Program program(folder);
    program.window.showOnMainScreen();
    QCoreApplication::processEvents();
    const long startPage = peakMegabytes();
    program.selectList("Photos");
    program.window.game().btnStart_Action();
    int words = 0;
    while (program.window.controls().page() == lumble::Page::word) {
        ++words;
        while (!program.window.game().state().boolWordFinished)
            program.window.game().WordButton_Action();
        QCoreApplication::processEvents();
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
        if (program.window.controls().page() != lumble::Page::word) {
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
    lumble::DesktopSound desktopSound;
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "photos")
        return photos(args[1], std::stoi(args[2]), args.size() == 4 ? args[3] : "jpg");
    if (args.size() == 2 && args[0] == "memory")
        return memory(args[1]);
    if (args.size() == 2 && args[0] == "libheif")
        return libheifMemory(args[1]);
    if (args.size() == 1 && args[0] == "keys")
        return keys();
    if (args.size() == 1 && args[0] == "wrongkeys")
        return wrongKeys();
    if (args.size() == 4 && args[0] == "start")
        return start(args[1], args[2], std::stoi(args[3]));
    std::fprintf(stderr, "usage: see the top of bench/game_bench.cpp\n");
    return 2;
}
