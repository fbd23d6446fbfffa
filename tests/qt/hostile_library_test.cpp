// Everything a parent may copy into `words` from a phone, a camera, a USB stick
// or a download: the game plays on, shows no crash and changes no file.
#include "app/desktop_sound.h"
#include "check/library_check.h"
#include "check/qt/qt_picture_probe.h"
#include "check/qt/sheet.h"
#include "check/text_report.h"
#include "game/phrase.h"
#include "game/results.h"
#include "pictures/heif_plugin_loader.h"
#include "qt/heif_bytes.h"
#include "qt/picture_bytes.h"
#include "qt/window_fixture.h"
#include "sound/voice_plugin_loader.h"
#include "sound/wav.h"
#include "support/unprivileged.h"
#include "system/plugin.h"
#include "text/unicode_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumble::testing {
namespace {

namespace fs = std::filesystem;

// What the game does with a word item.
enum class Outcome {
    picture,     // played with its picture
    placeholder, // played with a grey square, named on the start page and on stderr
    noWord,      // skipped with a line on stderr: its phrase has no word to spell
    notGathered, // never reaches the game: hidden, or not at the word item level
};

// The picture well's centre: the grey square's own colour, or the picture's.
bool showsPlaceholder(const QLabel& well)
{
    const QImage shown = well.pixmap().toImage();
    return shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(236, 236, 236);
}

// Peak resident memory of the whole test process, in megabytes.
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A regular file's data and where each stretch of it lies: a sparse file of
// gigabytes is read only where it holds data.
std::string dataOf(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "unreadable";
    std::string data;
    for (off_t start = lseek(fd, 0, SEEK_DATA); start >= 0; start = lseek(fd, start, SEEK_DATA)) {
        const off_t end = lseek(fd, start, SEEK_HOLE);
        std::string stretch(static_cast<std::size_t>(end - start), '\0');
        const ssize_t read = pread(fd, stretch.data(), stretch.size(), start);
        data += '@' + std::to_string(start) + ':' +
                stretch.substr(0, static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        start = end;
    }
    ::close(fd);
    return data;
}

// Names, kinds, sizes, modes, times, contents and link targets of everything
// below `root`, without following links or opening anything that could block.
std::string fingerprint(const fs::path& root)
{
    std::ostringstream out;
    std::error_code error;
    std::vector<fs::path> paths;
    for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator();
         it.increment(error))
        paths.push_back(it->path());
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        struct stat facts {};
        lstat(path.c_str(), &facts);
        out << path.string() << ' ' << (facts.st_mode & S_IFMT) << ' ' << facts.st_size << ' '
            << (facts.st_mode & 07777) << ' ' << facts.st_mtim.tv_sec << '.' << facts.st_mtim.tv_nsec << '\n';
        if (S_ISLNK(facts.st_mode))
            out << fs::read_symlink(path, error).string() << '\n';
        else if (S_ISREG(facts.st_mode))
            out << dataOf(path) << '\n';
    }
    return out.str();
}

// Everything the game has reported to the adult, one problem a line.
std::string reportsOf(const FakeDesktop& system)
{
    std::string lines;
    for (const auto& problem : system.log.lines)
        lines += problem + '\n';
    return lines;
}

struct Item {
    fs::path path; // below words/: list/group/item
    Outcome outcome;
    std::string banner = {}; // the banner's text while it is shown; empty: hidden
    fs::path recording = {}; // its voice, when it has one: the child types its word and taps its picture
};

// The bell counted by the fake, the voices decoded and played on the desktop
// sound's own thread, as in the program (silent where no sound server runs).
class RealVoices : public Sound {
public:
    explicit RealVoices(FakeSound& bell) : bell_(bell) {}
    void beep() override { bell_.beep(); }
    void say(const Voice& voice) override { desktop.say(voice); }
    void stopVoice() override { desktop.stopVoice(); }
    void prepare(const Voice& voice) override { desktop.prepare(voice); }

    DesktopSound desktop{PLUGIN_FOLDER};

private:
    FakeSound& bell_;
};

void tap(QWidget& widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

// A library on disk made entry by entry, each with what the game should do with it.
class StrangeLibrary : public WindowFixture {
protected:
    void item(const fs::path& path, const std::string& bytes, Outcome outcome, std::string banner = {})
    {
        library.addFile("words" / path, bytes);
        expect({path, outcome, std::move(banner)});
    }

    void expect(Item expected)
    {
        lists[toNfc(expected.path.begin()->string())];
        if (expected.outcome == Outcome::picture || expected.outcome == Outcome::placeholder)
            lists[toNfc(expected.path.begin()->string())].push_back(expected);
        items.push_back(std::move(expected));
    }

    fs::path in(const std::string& relative) const { return library.words() / relative; }

    // Plays the selected list to its results page, or sees Start refuse it.
    void playSelectedList(const std::vector<Item>& expected)
    {
        const auto* well = find<QLabel>(Control::WordDisplay);
        const auto* banner = find<QLabel>(Control::txtWellDone);
        const int beepsBefore = system.sound.beeps;
        click(Control::btnStart);
        if (expected.empty()) {
            EXPECT_EQ(shownPage(), Page::start);
            EXPECT_EQ(system.sound.beeps, beepsBefore + 1);
            return;
        }
        std::multiset<fs::path> presented;
        int correct = 0;
        int viewed = 0;
        while (shownPage() == Page::word && presented.size() <= expected.size()) {
            const auto& state = window->game().state();
            const fs::path path = state.WordFile->path.lexically_relative(library.words());
            presented.insert(path);
            const auto found = std::find_if(expected.begin(), expected.end(),
                                            [&path](const Item& item) { return item.path == path; });
            if (found == expected.end()) {
                ADD_FAILURE() << "presented unexpectedly: " << path;
            } else {
                EXPECT_EQ(showsPlaceholder(*well), found->outcome == Outcome::placeholder) << path;
                EXPECT_EQ(banner->isVisible() ? banner->text().toStdString() : "", found->banner) << path;
            }
            const auto masked = find<QLabel>(Control::WordTextbox)->text().toStdString();
            EXPECT_EQ(characterCount(masked), characterCount(phraseOfName(state.WordFile->name))) << path;
            EXPECT_GE(std::min(well->width(), well->height()), 1) << path;
            EXPECT_LE(well->width(), 700) << path;
            EXPECT_LE(well->height(), 560) << path;
            viewed += characterCount(state.PhraseToSpell);
            if (found != expected.end() && !found->recording.empty()) {
                listenTo(in(found->recording.string()));
                type(QString::fromStdString(state.PhraseToSpell));
                correct += characterCount(state.PhraseToSpell);
            }
            // Every word ends within its own number of hints.
            for (int hint = 0; hint <= characterCount(state.PhraseToSpell) && !state.boolWordFinished; ++hint)
                click(Control::WordButton);
            ASSERT_TRUE(state.boolWordFinished) << path;
            press(Qt::Key_Return, "\r");
        }
        EXPECT_EQ(shownPage(), Page::results);
        EXPECT_EQ(find<QLabel>(Control::txtScore)->text().toStdString(), scoreText(correct, viewed));
        std::multiset<fs::path> wanted;
        for (const auto& item : expected)
            wanted.insert(item.path);
        EXPECT_EQ(presented, wanted);
        click(Control::btnMore);
    }

    // The lines told of a recording not played, each "recording not played (why): file".
    std::vector<std::string> toldOf(const fs::path& recording) const
    {
        std::vector<std::string> told;
        for (const auto& line : system.log.lines) {
            if (line.starts_with("recording not played (") && line.ends_with("): " + recording.string()))
                told.push_back(line);
        }
        return told;
    }

    // A bad recording is told of once it has been decoded on the sound's thread:
    // it is waited for (a guard against a hang, not a timed expectation) so that
    // the next word does not replace it unheard; a recording told of before has
    // a moment to be decoded again. Then the child taps the picture.
    void listenTo(const fs::path& recording)
    {
        if (unplayable.contains(recording) && toldOf(recording).empty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !toldOf(recording).empty(); }, 60000)) << recording;
        } else {
            QTest::qWait(300); // a child listens: the voice is taken up, its decoding seen or not
        }
        tap(*find<QLabel>(Control::WordDisplay));
    }

    // Switches the substitution on, starts a one-word list and types x, y, t.
    std::string typeXyt()
    {
        library.addFile("words/Words/g/cat.png", pictureBytes(40, 30, "PNG"));
        openWindow();
        find<QCheckBox>(Control::chkboxHandwritingLetters)->setChecked(true);
        click(Control::btnStart);
        type("xyt");
        return find<QLabel>(Control::WordTextbox)->text().toStdString();
    }

    std::map<std::string, std::vector<Item>> lists; // by the row shown for the list
    std::vector<Item> items;
    std::map<fs::path, std::string> unplayable; // each bad recording, and why it is not played
};

// Everything at once: every kind of strange entry in one library.
class HostileLibrary : public StrangeLibrary {
protected:
    void SetUp() override
    {
        addBrokenFiles();
        addPhonePhotos();
        addExtremeSizes();
        addStrangeNames();
        addEntriesThatAreNotFiles();
        addStrangeListsAndGroups();
        addRecordings();
    }

    void TearDown() override
    {
        if (!voices)
            return;
        voices->desktop.setVoiceProblemHandler({});
        QCoreApplication::processEvents();
        window.reset();
        voices.reset();
    }

    // The window over the desktop's real voices, whose problems the game tells as the program's do.
    void openWindowWithVoices()
    {
        voices = std::make_unique<RealVoices>(system.sound);
        window = std::make_unique<qorviWendaro>(GameServices{lister, reader, pictures, random, *voices,
                                                             system.screen, system.exit, system.log,
                                                             system.journal, system.clock, system.folder});
        voices->desktop.setVoiceProblemHandler(
            [this](const std::string& problem) { window->game().reportVoiceProblem(problem); });
        window->showOnMainScreen();
    }

    // Files that are not pictures, or broken ones.
    void addBrokenFiles()
    {
        using enum Outcome;
        item(g / "plain text.txt", "just some text\n", placeholder);
        item(g / "a document.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n", placeholder);
        item(g / "program.png", "\177ELF\2\1\1" + std::string(4000, '\x90'), placeholder);
        item(g / "empty.png", "", placeholder);
        item(g / "truncated.jpg", jpeg.substr(0, jpeg.size() / 2), placeholder);
        item(g / "truncated.png", png.substr(0, png.size() / 2), placeholder);
        item(g / "corrupt.png", png.substr(0, 60) + std::string(png.size() - 60, '\x5a'), placeholder);
        // libjpeg shows what it can of a scrambled scan.
        item(g / "corrupt.jpg", jpeg.substr(0, jpeg.size() - 40) + std::string(38, '\x5a') + "\xFF\xD9",
             picture);
    }

    // Straight from a phone or a web page, named rightly or not, whole or broken.
    void addPhonePhotos()
    {
        using enum Outcome;
        const std::string heic = heifBytes({quadrants(96, 64)}, "heic");
        item(g / "phone photo.heic", heic, picture);
        item(g / "phone photo renamed.jpg", heic, picture);
        item(g / "saved from the web.avif", heifBytes({quadrants(96, 64)}, "avif"), picture);
        item(g / "truncated.heic", heic.substr(0, heic.size() / 2), placeholder);
        item(g / "zero bytes.avif", "", placeholder);
        item(g / "claims to be huge.heic", withClaimedSize(heic, 60000, 60000), placeholder);
    }

    // Sizes that would take gigabytes at full size, or round to nothing.
    void addExtremeSizes()
    {
        using enum Outcome;
        item(g / "claims to be huge.png", pngClaiming(40000, 40000), placeholder);
        // A real poster, but too large to decode within Qt's allocation limit.
        item(g / "huge black poster.png", blackPng(40000, 40000), placeholder);
        item(g / "claims to be enormous.jpg", jpegClaiming(20000, 20000), picture);
        item(g / "enormous photo.jpg", greyJpeg(20000, 20000), picture);
        item(g / "thin.png", pictureBytes(1, 5000, "PNG"), picture);
        item(g / "flat.png", pictureBytes(5000, 1, "PNG"), picture);
    }

    // Names that are markup, not UTF-8, decomposed, very long or without a word.
    void addStrangeNames()
    {
        using enum Outcome;
        item(g / "caf\xE9 au lait.png", png, picture);
        item(g / "<b>bold<b> &amp; &lt;.<i>.png", png, picture, "Warning '<i>' not found!");
        item(g / (std::string(251, 'x') + ".png"), png, picture);
        item(g / "e\u0301cole \U0001F44D\U0001F3FD.png", png, picture); // decomposed, and an emoji pair
        item(g / "a*b c.png", png, picture);
        item(g / "the cat..jpg", png, picture, "Warning '' not found!");
        item(g / "   .png", png, noWord);
        item(g / ".hidden.png", png, notGathered);
    }

    // Entries that are not plain files.
    void addEntriesThatAreNotFiles()
    {
        using enum Outcome;
        library.addFolder("words" / g / "a folder.png");
        expect({g / "a folder.png", placeholder});
        fs::create_symlink("loop.png", in("Everything/g/loop.png"));
        expect({g / "loop.png", placeholder});
        fs::create_symlink("ping.png", in("Everything/g/pong.png"));
        fs::create_symlink("pong.png", in("Everything/g/ping.png"));
        expect({g / "ping.png", placeholder});
        expect({g / "pong.png", placeholder});
        fs::create_symlink("gone.png", in("Everything/g/dangling.png"));
        expect({g / "dangling.png", placeholder});
        fs::create_symlink(library.addFile("outside/elsewhere.png", png),
                           in("Everything/g/link outside.png"));
        expect({g / "link outside.png", picture});
        ASSERT_EQ(mkfifo(in("Everything/g/pipe.png").c_str(), 0644), 0);
        expect({g / "pipe.png", placeholder});
        item(g / "ok.png", png, picture);
    }

    // Word lists and groups that are files, and a group that leads back to its list.
    void addStrangeListsAndGroups()
    {
        using enum Outcome;
        library.addFile("words/A list that is a file.png", png);
        lists["A list that is a file.png"];
        item("Groups/g/dog.png", png, picture);
        item("Groups/not a group.png", png, notGathered);
        item("Loops/g/cat.png", png, picture);
        fs::create_symlink(".", in("Loops/up"));
        expect({"Loops/up/g", placeholder});
        expect({"Loops/up/up", placeholder});

        // Word lists whose names are markup, not UTF-8, or as long as a name can be.
        item("<b>Bold<b> &amp;/g/hen.png", png, picture);
        item("Caf\xE9/g/pig.png", png, picture);
        item(std::string(255, 'L') + "/g/cow.png", png, picture);
    }

    // Recordings of every kind that cannot be played, beside the pictures, each
    // the voice of a word of its own; and a recording of hours, whose start plays.
    void addRecordings()
    {
        const fs::path voiceFolder = g / ".voice";
        const auto write = [this](const std::string& bytes) {
            return [this, bytes](const fs::path& file) { library.addFile("words" / file, bytes); };
        };
        const struct {
            const char* word;
            const char* recording;
            std::function<void(const fs::path&)> make;
            std::string why; // the reason told; empty: it plays
        } recordings[] = {
            {"bee", "bee.m4a", write("a word, not a sound\n"), "not a sound recording"},
            {"owl", "owl.m4a", write(png), "not a sound recording"},
            {"yak", "yak.wav", write(toneWav(1.0).substr(0, 44)),
             "empty: it holds no sound"}, // cut after its header
            {"cod", "cod.wav", write(toneWav(1.0).substr(0, 30)), "not a sound recording"}, // cut inside it
            {"elk", "elk.mp3", write(""), "empty"},
            {"ant", "ant.m4a", [this](const fs::path& file) { fs::create_symlink(in(file), in(file)); },
             "cannot be read: too many levels of symbolic links"},
            {"emu", "emu.wav",
             [&](const fs::path& file) {
                 write(toneWav(1.0))(file);
                 chmod(in(file).c_str(), 0);
             },
             "cannot be read: permission denied"},
            {"gnu", "gnu.m4a", [this](const fs::path& file) { ASSERT_EQ(mkfifo(in(file).c_str(), 0644), 0); },
             "not a regular file (a device, a pipe or a socket)"},
            {"ram", "ram.ogg", [this](const fs::path& file) { library.addFolder("words" / file); },
             "a folder, not a sound recording"},
            {"bat", "bat.wav",
             [&](const fs::path& file) {
                 write("")(file);
                 fs::resize_file(in(file), std::uintmax_t{8} << 30); // a hole of 8 GiB
             },
             "not a sound recording"},
            {"eel", "eel.wav", [&](const fs::path& file) { writeHoursLongWav(file); }, ""},
        };
        library.addFolder("words" / voiceFolder);
        for (const auto& recording : recordings) {
            const fs::path file = voiceFolder / recording.recording;
            recording.make(file);
            if (!recording.why.empty())
                unplayable[in(file.string())] = recording.why;
            library.addFile("words" / g / (std::string(recording.word) + ".png"), png);
            expect({g / (std::string(recording.word) + ".png"), Outcome::picture, {}, file});
        }
        // A second item of the word bee, played after others: its recording is still told of once.
        library.addFile("words" / g / "the bee.bee.2.png", png);
        expect({g / "the bee.bee.2.png", Outcome::picture, {}, voiceFolder / "bee.m4a"});
    }

    // A second of a tone in a WAV file whose header claims two hours, the rest a hole.
    void writeHoursLongWav(const fs::path& file)
    {
        std::string wav = toneWav(1.0);
        constexpr std::uint32_t claimed = 2 * 3600 * 48000 * 2;
        for (int i = 0; i < 4; ++i) {
            wav[4 + i] = static_cast<char>(((claimed + 36) >> (8 * i)) & 0xff); // the RIFF chunk's size
            wav[40 + i] = static_cast<char>((claimed >> (8 * i)) & 0xff);       // the data's size
        }
        library.addFile("words" / file, wav);
        fs::resize_file(in(file), 44 + std::uintmax_t{claimed});
    }

    static std::string toneWav(double seconds)
    {
        Pcm pcm{48000, {}};
        for (int i = 0; i < static_cast<int>(48000 * seconds); ++i)
            pcm.samples.push_back(0.5f *
                                  static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / 48000)));
        const auto bytes = wavBytes(pcm);
        return {bytes.begin(), bytes.end()};
    }

    const std::string png = pictureBytes(40, 30, "PNG");
    const std::string jpeg = pictureBytes(64, 48, "JPEG");
    const fs::path g = "Everything/g";
    std::unique_ptr<RealVoices> voices;
};

// True when the process as it is now can open the file for reading.
bool canOpen(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

TEST_F(HostileLibrary, EveryListPlaysToItsResultsPageAndNoFileChanges)
{
    alarm(300); // a hang ends the test instead of the CI run
    // Open to the unprivileged user the game is played as, for whom a recording without permissions is
    // unreadable.
    chmod(library.root().c_str(), 0755);
    const std::string before = fingerprint(library.root());
    // The plugins are opened while the test is root, as the program's own user opens them from the
    // program's folder: the build may lie in root's private home, which the unprivileged user cannot
    // enter, and the game's later loads find them already open.
    ASSERT_NE(openPlugin(fs::path(PLUGIN_FOLDER) / voicePluginFile, voicePluginEntry).entry, nullptr);
    ASSERT_NE(heifDecoderIn(PLUGIN_FOLDER), nullptr);
    std::optional<Unprivileged> unprivileged;
    unprivileged.emplace();
    if (const auto locked = in("Everything/g/.voice/emu.wav"); canOpen(locked))
        unplayable.erase(locked); // root that cannot become nobody plays it
    openWindowWithVoices();
    auto* rows = find<QComboBox>(Control::ddlWordLists);
    std::set<std::string> shownRows;
    for (int row = 0; row < rows->count(); ++row)
        shownRows.insert(rows->itemText(row).toStdString());
    std::set<std::string> wantedRows;
    for (const auto& [row, expected] : lists)
        wantedRows.insert(row);
    ASSERT_EQ(shownRows, wantedRows);

    for (int row = 0; row < rows->count(); ++row) {
        rows->setCurrentIndex(row);
        SCOPED_TRACE(rows->currentText().toStdString());
        const auto& expected = lists.at(rows->currentText().toStdString());
        playSelectedList(expected);
        if (expected.empty()) {
            EXPECT_NE(find<QLabel>(Control::stinfo)->text().indexOf("has no pictures to play"), -1);
        }
    }
    // Voices are decoded in the order asked: once this last one is told of, every one before has been.
    const fs::path last = library.root() / "last.wav";
    voices->say(Recording{last});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toldOf(last).empty(); }, 60000));
    alarm(0);
    unprivileged.reset();

    for (const auto& item : items) {
        if (item.recording.empty())
            continue;
        const auto file = in(item.recording.string());
        const auto told = toldOf(file);
        if (!unplayable.contains(file)) {
            EXPECT_EQ(told, std::vector<std::string>{}) << "plays: " << file;
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << "told once: " << file;
        EXPECT_EQ(told.front(), "recording not played (" + unplayable.at(file) + "): " + file.string());
    }

    for (const auto* label : window->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << "names must never be read as markup";
    for (const auto& item : items) {
        const bool reported = reportsOf(system).find(in(item.path.string()).string()) != std::string::npos;
        const bool bad = item.outcome == Outcome::placeholder || item.outcome == Outcome::noWord;
        EXPECT_EQ(reported, bad) << item.path;
    }
    const long peak = peakMegabytes();
    EXPECT_LT(peak, 250) << "decoding stays bounded whatever the files claim";
    RecordProperty("peak_megabytes", static_cast<int>(peak));
    std::cout << "peak resident memory: " << peak << " MB\n";
    EXPECT_EQ(fingerprint(library.root()), before);
}

// lumble-check tells the adult, for every entry, what the game above does with it.
TEST_F(HostileLibrary, LumbleCheckSaysWhatTheGameDoesWithEveryEntryAndChangesNoFile)
{
    alarm(300); // a hang ends the test instead of the CI run
    const std::string before = fingerprint(library.root());
    QtPictureProbe probe(true, PLUGIN_FOLDER);
    const auto check = checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), &probe, nullptr);
    std::ostringstream report;
    writeTextReport(report, check);
    const QString sheet = sheetHtml(check);
    alarm(0);

    // By their shown names: the check keeps no paths.
    std::map<std::string, const CheckedItem*> checked;
    for (const auto& list : check.lists) {
        for (const auto& group : list.groups) {
            for (const auto& item : group.items)
                checked[list.entry.name + "/" + group.entry.name + "/" + item.name] = &item;
        }
    }
    for (const auto& expected : items) {
        SCOPED_TRACE(expected.path.string());
        const auto found = checked.find(toNfc(expected.path.string()));
        if (expected.outcome == Outcome::notGathered) {
            EXPECT_EQ(found, checked.end());
            continue;
        }
        ASSERT_NE(found, checked.end());
        const CheckedItem& item = *found->second;
        const auto kind = item.picture.kind;
        if (expected.outcome == Outcome::picture) {
            EXPECT_EQ(kind, PictureFacts::Kind::picture);
        }
        if (expected.outcome == Outcome::placeholder) {
            EXPECT_TRUE(kind != PictureFacts::Kind::picture && kind != PictureFacts::Kind::unchecked);
        }
        EXPECT_EQ(item.plays.empty(), expected.outcome == Outcome::noWord);
        EXPECT_EQ(item.plays.empty() ? "" : item.plays.front().warning.value_or(""), expected.banner);
    }
    EXPECT_EQ(static_cast<int>(checked.size()), countOf(check).items);
    EXPECT_EQ(sheet.count("<article"), countOf(check).items);
    EXPECT_NE(report.str().find(summaryLine(countOf(check))), std::string::npos);
    EXPECT_EQ(exitStatusOf(check), 1);
    EXPECT_EQ(fingerprint(library.root()), before);
}

TEST_F(StrangeLibrary, WordsThatIsAFileLeavesAnEmptyStartPageWithAnExplanation)
{
    fs::remove_all(library.words());
    library.addFile("words", "a file where the library should be");
    openWindow();
    EXPECT_EQ(find<QComboBox>(Control::ddlWordLists)->count(), 0);
    EXPECT_NE(find<QLabel>(Control::stinfo)->text().indexOf("words is a file"), -1);
    EXPECT_NE(reportsOf(system).find("words is a file"), std::string::npos);
    click(Control::btnStart);
    EXPECT_EQ(shownPage(), Page::start);
    EXPECT_EQ(system.sound.beeps, 1);
}

// True when the folder can be listed by the process as it is now.
bool canList(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    return !error;
}

TEST_F(StrangeLibrary, UnreadableFoldersAndFilesAreReportedAndTheRestPlays)
{
    const std::string png = pictureBytes(40, 30, "PNG");
    library.addFile("words/Locked/g/cow.png", png);
    library.addFile("words/Mixed/open/hen.png", png);
    library.addFile("words/Mixed/shut/pig.png", png);
    library.addFile("words/Secret/g/secret.png", png);
    library.addFile("words/Secret/g/owl.png", png);
    fs::permissions(library.root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    chmod(in("Locked").c_str(), 0);
    chmod(in("Mixed/shut").c_str(), 0);
    chmod(in("Secret/g/secret.png").c_str(), 0);
    const std::string before = fingerprint(library.root());
    {
        Unprivileged unprivileged;
        if (canList(in("Locked")))
            GTEST_SKIP() << "this process reads folders whatever their permissions (root that cannot become "
                            "nobody, or a capability to override them), so nothing here is unreadable";
        openWindow();
        auto* rows = find<QComboBox>(Control::ddlWordLists);
        ASSERT_EQ(rows->count(), 3);
        const struct {
            const char* list;
            std::vector<Item> played;
            std::string reported; // on the start page and on stderr
        } cases[] = {
            {"Locked", {}, "words/Locked"},
            {"Mixed", {{"Mixed/open/hen.png", Outcome::picture}}, "words/Mixed/shut"},
            {"Secret",
             {{"Secret/g/owl.png", Outcome::picture}, {"Secret/g/secret.png", Outcome::placeholder}},
             "secret.png"},
        };
        for (const auto& unreadable : cases) {
            SCOPED_TRACE(unreadable.list);
            rows->setCurrentIndex(rows->findText(unreadable.list));
            playSelectedList(unreadable.played);
            EXPECT_NE(
                find<QLabel>(Control::stinfo)->text().indexOf(QString::fromStdString(unreadable.reported)),
                -1);
            EXPECT_NE(reportsOf(system).find(unreadable.reported), std::string::npos);
        }
    }
    EXPECT_EQ(fingerprint(library.root()), before);
}

TEST_F(StrangeLibrary, UnreadableWordsFolderIsExplained)
{
    chmod(library.root().c_str(), 0755);
    library.addFile("words/Animals/g/cat.png", pictureBytes(40, 30, "PNG"));
    chmod(library.words().c_str(), 0);
    Unprivileged unprivileged;
    if (canList(library.words()))
        GTEST_SKIP() << "this process reads folders whatever their permissions, so words is not unreadable";
    openWindow();
    EXPECT_EQ(find<QComboBox>(Control::ddlWordLists)->count(), 0);
    EXPECT_NE(find<QLabel>(Control::stinfo)->text().indexOf("cannot be read"), -1);
    EXPECT_NE(reportsOf(system).find("cannot be read"), std::string::npos);
}

// How CharacterSubstitution.txt can come: the two lines x*c and y*a somewhere in it.
struct SubstitutionFile {
    const char* what;
    std::string contents;
};

std::string binaryJunk()
{
    std::string junk(4096, '\0');
    for (std::size_t i = 1; i < junk.size(); i += 2)
        junk[i] = static_cast<char>(0x80 + i % 128); // never a newline, a "*" or a letter
    return junk;
}

const SubstitutionFile substitutionFiles[] = {
    {"unix", "x*c\ny*a\n"},
    {"windows_line_endings", "x*c\r\ny*a\r\n"},
    {"no_final_newline", "x*c\ny*a"},
    {"binary_before", binaryJunk() + "\nx*c\ny*a\n"},
    {"megabyte_line_before", std::string(1 << 20, 'q') + "*z\nx*c\ny*a\n"},
    {"byte_order_mark", "\xEF\xBB\xBFx*c\r\ny*a\r\n"},
};

class SubstitutionFileKinds : public StrangeLibrary,
                              public ::testing::WithParamInterface<SubstitutionFile> {};

TEST_P(SubstitutionFileKinds, SubstitutesItsLinesAndTheGameGoesOn)
{
    library.addFile("CharacterSubstitution.txt", GetParam().contents);
    EXPECT_EQ(typeXyt(), "cat");
    EXPECT_EQ(system.sound.beeps, 0);
    press(Qt::Key_Return, "\r");
    EXPECT_EQ(shownPage(), Page::results);
}

INSTANTIATE_TEST_SUITE_P(Files, SubstitutionFileKinds, ::testing::ValuesIn(substitutionFiles),
                         [](const auto& file) { return std::string(file.param.what); });

TEST_F(StrangeLibrary, SubstitutionFileThatCannotBeReadLeavesKeysAsTyped)
{
    const std::function<void(const fs::path&)> makers[] = {
        [](const fs::path&) {},
        [](const fs::path& path) { fs::create_directory(path); },
        [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
        [](const fs::path& path) { fs::create_symlink(path, path); },
    };
    for (const auto& make : makers) {
        const fs::path file = library.root() / "CharacterSubstitution.txt";
        fs::remove_all(file);
        make(file);
        system.sound.beeps = 0;
        system.log.lines.clear();
        alarm(60); // a FIFO must not block the game
        EXPECT_EQ(typeXyt(), "***");
        alarm(0);
        EXPECT_EQ(system.sound.beeps, 3);
        EXPECT_NE(reportsOf(system).find("cannot read " + file.string()), std::string::npos);
        window.reset();
    }
}

} // namespace
} // namespace lumble::testing
