/*
 * Tests that drive the main window through WindowFixture, which is aliased here as MainWindow.
 * Each test puts word folders or pictures into the library before calling openWindow. It then acts
 * through click, type, press or raw Qt events. Finally it checks the widgets, the game state and
 * what the fixture's system recorded: exit statuses, beeps and spoken voices.
 */
#include "app/app.h"
#include "app/menu_bar.h"
#include "qt/window_fixture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace lumble::testing {
namespace {

using MainWindow = WindowFixture;

// Stands for a handler that fails in a way nobody foresaw.
class FailingReceiver : public QObject {
public:
    // Every event this object receives throws. Sending it any event therefore puts an unexpected
    // exception inside Qt's event dispatch.
    bool event(QEvent*) override { throw std::runtime_error("broken picture"); }
};

// Each entry in controlDesigns must exist as a child widget found by its object name. The window
// must cover the first screen, with the menu bar hidden. Only the start-page controls should be
// visible, for example stinfo but not the handwriting checkbox.
TEST_F(MainWindow, HasTheSixteenNamedControlsAndCoversTheScreen)
{
    library.addFolder("words/Animals");
    openWindow();
    for (const auto& design : controlDesigns)
        EXPECT_NE(window->findChild<QWidget*>(toQString(design.name)), nullptr) << design.name;
    EXPECT_EQ(window->geometry(), QGuiApplication::screens().first()->geometry());
    EXPECT_EQ(window->windowTitle(), "Lumble");
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_EQ(shownPage(), Page::start);
    EXPECT_FALSE(find(Control::chkboxHandwritingLetters)->isVisible());
    EXPECT_TRUE(find(Control::stinfo)->isVisible());
}

TEST_F(MainWindow, ControlsArePlacedInWindowCoordinatesAroundTheCentredPanel)
{
    openWindow();
    // The button is 300 wide inside a 1000-wide panel, so it starts at x 490 − 140 = 350, which is
    // (1000 − 300) / 2. That places it centred horizontally in the panel.
    EXPECT_EQ(window->controls().geometry(Control::pnlWordFlash), (Rect{140, 112, 1000, 800}));
    // Mapping the widget's own origin into the window checks that the real layout matches the
    // controls() table, which is in window coordinates rather than panel coordinates.
    EXPECT_EQ(find(Control::btnStart)->mapTo(window.get(), QPoint(0, 0)), QPoint(490, 712));
    EXPECT_EQ(window->controls().geometry(Control::btnStart), (Rect{490, 712, 300, 60}));
}

TEST_F(MainWindow, MenuBarIsOneInstanceWithFileAndEditMenus)
{
    openWindow();
    // Two calls to request() must return the same pointer, and it must be the one the window uses.
    auto* menuBar = qorviWendaroMenuBar::request();
    EXPECT_EQ(window->menuBar(), menuBar);
    EXPECT_EQ(qorviWendaroMenuBar::request(), menuBar);
    QStringList menus;
    for (const auto* action : menuBar->actions())
        menus << action->objectName();
    EXPECT_EQ(menus, QStringList({"FileMenu", "EditMenu"}));

    const auto* quit = menuBar->findChild<QAction*>("FileQuit");
    ASSERT_NE(quit, nullptr);
    // QuitRole lets Qt move the command into the platform's application menu where it has one.
    EXPECT_EQ(quit->menuRole(), QAction::QuitRole);
    EXPECT_EQ(quit->shortcut(), QKeySequence("Ctrl+Q"));

    // Each edit command answers the desktop's own key for it.
    const std::pair<const char*, QKeySequence::StandardKey> editKeys[] = {
        {"EditUndo", QKeySequence::Undo},
        {"EditCut", QKeySequence::Cut},
        {"EditCopy", QKeySequence::Copy},
        {"EditPaste", QKeySequence::Paste},
        {"EditSelectAll", QKeySequence::SelectAll}};
    const auto* edit = menuBar->findChild<QMenu*>("EditMenu");
    ASSERT_NE(edit, nullptr);
    for (const auto& [name, key] : editKeys) {
        const auto* action = edit->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(edit->actions().contains(action)) << name;
        // keyBindings lists every binding the current platform has for the standard key. Accepting
        // any of them keeps the test valid on each desktop.
        EXPECT_TRUE(QKeySequence::keyBindings(key).contains(action->shortcut())) << name;
    }
    // Separators only part groups of commands.
    const auto entries = edit->actions();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_FALSE(entries.front()->isSeparator());
    EXPECT_FALSE(entries.back()->isSeparator());
    // Together with the front and back checks, this means each separator sits between two
    // commands.
    for (qsizetype i = 1; i < entries.size(); ++i)
        EXPECT_FALSE(entries[i - 1]->isSeparator() && entries[i]->isSeparator());
}

TEST_F(MainWindow, NamesAreShownAsPlainText)
{
    // The folder name looks like markup. The combo box must show it literally, and every QLabel
    // must use PlainText so that Qt's automatic rich-text detection cannot render tags or load the
    // image.
    library.addFolder("words/<i>big & <img src=cat.png>");
    openWindow();
    EXPECT_EQ(find<QComboBox>(Control::ddlWordLists)->currentText(), "<i>big & <img src=cat.png>");
    for (auto* label : window->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(MainWindow, QuitButtonAndCommandQQuitWithStatusZero)
{
    openWindow();
    click(Control::btnQuit);
    // The text argument mimics what a real Control chord delivers, not just the key code.
    press(Qt::Key_Q, "\x11", Qt::ControlModifier);
    // Three inputs give only two recorded exits. Control+A is here to show that other Control
    // chords do not quit.
    press(Qt::Key_A, "\x01", Qt::ControlModifier);
    EXPECT_EQ(system.exit.statuses, (std::vector<int>{0, 0}));
}

TEST_F(MainWindow, CommandQQuitsWhileThePopupListHasTheKeyboard)
{
    library.addFolder("words/Animals");
    library.addFolder("words/Colours");
    openWindow();
    find<QComboBox>(Control::ddlWordLists)->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    const Qt::KeyboardModifiers commandKeys[] = {Qt::ControlModifier,
                                                 Qt::ControlModifier | Qt::ShiftModifier};
    for (const auto modifiers : commandKeys) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Q, modifiers, "\x11");
        // A popup may have no focused child, so the popup itself receives the event in that case.
        QCoreApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, &event);
    }
    // After both quit chords, an ordinary key must still work in the list without a beep. This
    // shows that the quit handling consumes only the Q chords.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(popup->focusWidget(), &down);
    EXPECT_EQ(system.exit.statuses, (std::vector<int>{0, 0}));
    EXPECT_EQ(system.sound.beeps, 0);
}

TEST_F(MainWindow, IgnoresTheWindowManagersCloseRequestButNotQtsOwnClose)
{
    addPicture("words/Animals/farm/cat.png", 40, 30);
    openWindow();
    click(Control::btnStart);
    type("c");
    QCloseEvent request;
    // Marking the close event spontaneous makes it look like one from the window system. A call to
    // close() sends a non-spontaneous close event.
    QSpontaneKeyEvent::setSpontaneous(&request); // as Alt+F4 arrives from the window system
    QApplication::instance()->notify(window.get(), &request);
    // The refused close must also leave the game untouched: still on the word page, with the
    // progress from typing "c" kept.
    EXPECT_FALSE(request.isAccepted());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownPage(), Page::word);
    EXPECT_EQ(window->game().state().intCurrentLetter, 2);
    // Quitting and the session's end close the window this way; they must not be refused.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, WholeGameThroughTheWidgets)
{
    // The words have 3 + 5 + 4 = 12 letters, which is the total in each score below.
    addPicture("words/Animals/farm/cat.png", 1400, 700);
    addPicture("words/Animals/farm/horse.png", 40, 30);
    addPicture("words/Animals/pond/frog.png", 700, 1120);
    openWindow();
    for (int game = 0; game < 2; ++game) {
        click(Control::btnStart);
        ASSERT_EQ(shownPage(), Page::word);
        int words = 0;
        while (shownPage() == Page::word) {
            const std::string word = window->game().state().PhraseToSpell;
            auto* display = find<QLabel>(Control::WordDisplay);
            // The display label is sized to the fitted picture, so the pixmap must fill it
            // exactly.
            EXPECT_EQ(display->pixmap().size(), display->size());
            if (game == 1)
                click(Control::WordButton); // one hint per word in the second game
            // In the second game the hint comes first and mid(1) drops the first letter. Each word
            // therefore scores one letter less: 12 − 3 = 9.
            type(QString::fromStdString(word).mid(game));
            EXPECT_EQ(find<QLabel>(Control::WordTextbox)->text().toStdString(), word);
            EXPECT_EQ(find<QLabel>(Control::txtWellDone)->text(), "Word Complete!");
            // Return moves to the next word. The loop ends once the last word leaves the word
            // page.
            press(Qt::Key_Return, "\r");
            ++words;
        }
        EXPECT_EQ(words, 3);
        EXPECT_EQ(shownPage(), Page::results);
        EXPECT_EQ(find<QLabel>(Control::txtScore)->text(), game == 0 ? "12 out of 12" : "9 out of 12");
        click(Control::btnMore);
        EXPECT_EQ(shownPage(), Page::start);
    }
    EXPECT_EQ(system.sound.beeps, 0);
}

TEST_F(MainWindow, PicturesAreFittedAndNeverEnlarged)
{
    const struct {
        const char* name;
        QSize picture;
        Rect shown; // within the panel
    } cases[] = {
        {"wide.png", {1400, 700}, {150, 185, 700, 350}},
        {"small.png", {400, 300}, {300, 210, 400, 300}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        // Clearing the words folder leaves exactly one picture per case, so the first word shown
        // is that picture.
        std::filesystem::remove_all(library.words());
        addPicture(std::filesystem::path("words/One/g") / example.name, example.picture.width(),
                   example.picture.height());
        openWindow();
        click(Control::btnStart);
        const Rect panel = window->controls().geometry(Control::pnlWordFlash);
        const Rect& shown = example.shown;
        EXPECT_EQ(window->controls().geometry(Control::WordDisplay),
                  (Rect{panel.left + shown.left, panel.top + shown.top, shown.width, shown.height}));
        EXPECT_EQ(find<QLabel>(Control::WordDisplay)->pixmap().size(), QSize(shown.width, shown.height));
    }
}

TEST_F(MainWindow, AccentedNamesPlayInComposedAndDecomposedForm)
{
    addPicture("words/Français/g/café.png", 20, 20);
    // This name spells the accent with a combining mark, the decomposed form. It must still give
    // the same word to spell as café.png.
    addPicture("words/Français/g/cafe\xCC\x81 noir.cafe\xCC\x81.png", 20, 20);
    openWindow();
    click(Control::btnStart);
    while (shownPage() == Page::word) {
        EXPECT_EQ(window->game().state().PhraseToSpell, "caf\xC3\xA9");
        // Four letters per word over two words gives the "8 out of 8" score.
        EXPECT_EQ(window->game().state().CountAvailable, 4);
        // Upper-case input is accepted for lower-case letters.
        type(QString::fromUtf8("CAF"));
        press(0, QString::fromUtf8("e\xCC\x81")); // a letter arriving decomposed
        EXPECT_TRUE(window->game().state().boolWordFinished);
        press(Qt::Key_Return, "\r");
    }
    EXPECT_EQ(find<QLabel>(Control::txtScore)->text(), "8 out of 8");
}

TEST_F(MainWindow, APlayersNameIsSaidWhenTheChildComesToTheirButtonNotWhenThePageShows)
{
    addPicture("words/.players/Anna.png", 20, 20);
    addPicture("words/.players/Zoë.png", 20, 20);
    addPicture("words/.players/Ben.png", 20, 20);
    addPicture("words/One/g/cat.png", 20, 20);
    openWindow();
    window->activateWindow();
    // QApplication::focusWidget refers to the active window, so the window must be active before
    // focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto buttons = window->findChildren<QAbstractButton*>("playerButton");
    ASSERT_EQ(buttons.size(), 3);
    ASSERT_EQ(QApplication::focusWidget(), buttons[0]);
    EXPECT_TRUE(system.sound.said.empty());
    const auto key = [](int code) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    key(Qt::Key_Right);
    key(Qt::Key_Tab);
    key(Qt::Key_Left);
    // The spoken sequence fits buttons ordered Anna, Ben, Zoë. Right reaches Ben, Tab reaches Zoë,
    // and Left returns to Ben. Clicking the third button says Zoë and makes her the player, while
    // the initial focus on Anna says nothing.
    buttons[2]->click();
    const auto said = [](const char* name) { return Voice(Speech{"", name, ""}); };
    EXPECT_EQ(system.sound.said, (std::vector<Voice>{said("Ben"), said("Zoë"), said("Ben"), said("Zoë")}));
    EXPECT_EQ(window->game().state().player, "Zoë");
}

TEST_F(MainWindow, ThePlayersPicturesWaitWhileTheirPageIsHiddenAndFollowWhenItShowsAgain)
{
    addPicture("words/.players/Anna.png", 20, 20);
    addPicture("words/.players/Ben.png", 20, 20);
    addPicture("words/One/g/cat.png", 20, 20);
    openWindow();
    window->findChildren<QAbstractButton*>("playerButton").front()->click();
    // This pumps the event loop several times so that queued work can run before the count is
    // checked.
    const auto turns = [] {
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    };
    turns();
    EXPECT_EQ(window->game().state().playerPicturesShown, 0u);
    click(Control::btnStart);
    type("cat");
    press(Qt::Key_Return, "\r");
    click(Control::btnMore);
    ASSERT_EQ(window->game().state().page, Page::players);
    turns();
    // Two players give two pictures, shown only after the players page is current again.
    EXPECT_EQ(window->game().state().playerPicturesShown, 2u);
}

TEST_F(MainWindow, FailureInsideAHandlerIsCaughtAndTheGameGoesOn)
{
    addPicture("words/One/g/cat.png", 20, 20);
    openWindow();
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    // Failures reported to the app are routed to the game's recovery, which must return to the
    // start page and show the message in stinfo.
    app->setFailureHandler(
        [this](const std::string& problem) { window->game().recoverFromFailure(problem); });
    click(Control::btnStart);
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(shownPage(), Page::start);
    EXPECT_NE(find<QLabel>(Control::stinfo)->text().indexOf("broken picture"), -1);
    // The handler captures this, so it is cleared before the fixture is destroyed and cannot be
    // called by later tests.
    app->setFailureHandler(nullptr);
}

} // namespace
} // namespace lumble::testing
