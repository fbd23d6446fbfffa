// How soon lumble-words shows a typed word's picture: on its new list, with
// nine entries typed, a tenth word is typed key by key and ended with Return;
// timed from that Return to the new row painted with its picture, and from
// the word's last key when the adult pauses instead of pressing Return.
// Offscreen, with the emoji's names already read, as they are once the adult
// has typed the list's first word.
//   typed_picture WORDS_FILE     the words, one a line ('#' starts a comment; phrases are passed over)
#include "editor/window/entry_row.h"
#include "editor/window/new_list_form.h"
#include "editor/window/picture_finders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QStringList wordsIn(const QString& file)
{
    QFile words(file);
    if (!words.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const auto& line : QString::fromUtf8(words.readAll()).split(QLatin1Char('\n'))) {
        // A single word, as a phrase's row names its phrase and not what was typed.
        const QString word = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!word.isEmpty() && !word.contains(QLatin1Char('*')) && !word.contains(QLatin1Char(' ')))
            found.push_back(word);
    }
    return found;
}

void press(QWidget& widget, int key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &up);
}

// The row of `word`, found by its Hear button as a screen reader finds it; null while there is none.
const lumble::EntryRow* rowOf(const QWidget& form, const QString& word)
{
    const QString hear = QStringLiteral("Hear \"%1\"").arg(word);
    for (const auto* button : form.findChildren<QPushButton*>())
        if (button->accessibleName() == hear)
            return qobject_cast<const lumble::EntryRow*>(button->parentWidget());
    return nullptr;
}

// Milliseconds on `clock` until `word`'s row is shown and the form painted with it; -1 when it never shows.
double untilShown(QWidget& form, const QString& word, const QElapsedTimer& clock)
{
    while (!rowOf(form, word)) {
        if (clock.elapsed() > 5000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    form.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    const QStringList words = argc == 2 ? wordsIn(QString::fromLocal8Bit(argv[1])) : QStringList();
    if (words.size() < 20) {
        std::fprintf(stderr, "usage: typed_picture WORDS_FILE (twenty words or more)\n");
        return 2;
    }
    const QTemporaryDir library;
    lumble::PictureFinders pictures;
    lumble::NewListForm form(library.path().toStdString(), pictures);
    form.resize(1024, 768);
    form.show();
    auto* typed = form.findChild<QPlainTextEdit*>();
    // The emoji's names are read once, off the window's thread, at the first word.
    typed->setPlainText(words.front());
    QElapsedTimer loading;
    loading.start();
    while (!(rowOf(form, words.front()) && rowOf(form, words.front())->chosen()) && loading.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    // The nine words before `tenth`, then `tenth` typed key by key; the clock starts with `end`.
    const auto typeTenth = [&](int tenth, const std::function<void()>& end) {
        typed->setPlainText(words.mid(tenth - 9, 9).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        typed->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        for (const QChar letter : words[tenth])
            press(*typed, letter.toUpper().unicode(), letter);
        QElapsedTimer clock;
        clock.start();
        end();
        return untilShown(form, words[tenth], clock);
    };
    std::vector<double> afterReturn;
    std::vector<double> afterPause;
    int pictured = 0;
    for (int tenth = 9; tenth < words.size(); ++tenth) {
        const double returned =
            typeTenth(tenth, [&] { press(*typed, Qt::Key_Return, QStringLiteral("\r")); });
        const auto* row = rowOf(form, words[tenth]);
        pictured += row && row->chosen() ? 1 : 0;
        const double paused = typeTenth(tenth, [] {});
        if (returned < 0 || paused < 0) {
            std::fprintf(stderr, "typed_picture: no row shown for %s\n", qPrintable(words[tenth]));
            return 1;
        }
        afterReturn.push_back(returned);
        afterPause.push_back(paused);
    }
    std::printf(
        "typed word to its row painted, the tenth entry of a new list, %zu words (%d with a picture): "
        "from Return median %.1f ms (slowest %.1f ms); from the last key, pausing: median %.1f ms "
        "(slowest %.1f ms); goal 100 ms\n",
        afterReturn.size(), pictured, median(afterReturn), std::ranges::max(afterReturn), median(afterPause),
        std::ranges::max(afterPause));
    return 0;
}
