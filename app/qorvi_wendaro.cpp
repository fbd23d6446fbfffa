#include "app/qorvi_wendaro.h"

#include "app/after_first_frame.h"
#include "app/control_widget.h"
#include "app/menu_bar.h"
#include "app/players_page.h"
#include "desktop/qt_text.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

using lumble::Control;

namespace {

using Handler = void (lumble::Game::*)();

// The controls a press acts on, and the handler each calls.
const std::pair<Control, Handler> presses[] = {
    {Control::btnStart, &lumble::Game::btnStart_Action},
    {Control::WordButton, &lumble::Game::WordButton_Action},
    {Control::btnQuit, &lumble::Game::btnQuit_Action},
    {Control::btnMore, &lumble::Game::btnMore_Action},
    {Control::chkboxHandwritingLetters, &lumble::Game::chkboxHandwritingLetters_Action},
};

// The controls are made before the window's other settings, so their home
// must exist first.
QWidget* newCentralWidget(QMainWindow& window)
{
    window.setCentralWidget(new QWidget(&window));
    return window.centralWidget();
}

} // namespace

qorviWendaro::qorviWendaro(const lumble::GameServices& services)
    : controls_(newCentralWidget(*this)), game_(controls_, services)
{
    setObjectName("qorviWendaro");
    setMenuBar(qorviWendaroMenuBar::request());
    menuBar()->hide();
    applyWindowSettings();
    connectPresses();
    QCoreApplication::instance()->installEventFilter(this);
    game_.Open();
}

qorviWendaro::~qorviWendaro() = default;

void qorviWendaro::applyWindowSettings()
{
    setWindowTitle("Lumble");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(lumble::panelSize.width, lumble::panelSize.height);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Dead keys, compose and input methods deliver their letters here.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void qorviWendaro::connectPresses()
{
    for (const auto& [control, press] : presses) {
        connectPress(controls_.widget(control), lumble::controlDesign(control).kind, this,
                     [this, press] { (game_.*press)(); });
    }
    connect(controls_.playersPage(), &PlayersPage::playerChosen, this,
            [this](int index) { game_.playerButton_Action(static_cast<std::size_t>(index)); });
    connect(controls_.playersPage(), &PlayersPage::playerReached, this,
            [this](int index) { game_.sayPlayerName(static_cast<std::size_t>(index)); });
}

void qorviWendaro::showOnMainScreen()
{
    // Without a window manager nobody else would size the window, so set the
    // screen's geometry first, then ask for full screen.
    if (const auto screens = QGuiApplication::screens(); !screens.isEmpty())
        setGeometry(screens.first()->geometry());
    showFullScreen();
    activateWindow();
    setFocus();
    if (game_.state().page == lumble::Page::players) {
        controls_.playersPage()->takeFocus();
        // The names are on the screen at once; the pictures follow it.
        afterFirstFrame(*this, std::chrono::milliseconds(0), [this] {
            playerPicturesBegun_ = true;
            showPlayerPictures();
        });
    }
}

void qorviWendaro::showPlayerPictures()
{
    // One a turn of the event loop, so that a press or an arrow is answered between two photos;
    // none while the page is hidden, so that a child who chose at once plays without waiting for them.
    if (controls_.playersPage()->isVisible() && game_.showNextPlayerPicture())
        QTimer::singleShot(0, this, &qorviWendaro::showPlayerPictures);
}

void qorviWendaro::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const QString key = event->key() == Qt::Key_Q ? QStringLiteral("q") : event->text();
        game_.KeyDown(lumble::fromQString(key), true);
        return;
    }
    typeText(event->text());
}

bool qorviWendaro::eventFilter(QObject* watched, QEvent* event)
{
    // The players' pictures left to show go on when their page shows again, after More...
    if (event->type() == QEvent::Show && watched == controls_.playersPage() && playerPicturesBegun_)
        QTimer::singleShot(0, this, &qorviWendaro::showPlayerPictures);
    // The picture and the phrase are not buttons, but a child who cannot read
    // yet taps them to hear the word again.
    if (event->type() == QEvent::MouseButtonPress && (watched == controls_.widget(Control::WordDisplay) ||
                                                      watched == controls_.widget(Control::WordTextbox))) {
        game_.sayWordAgain();
        return true;
    }
    // An open popup, such as the drop-down's list, has the keyboard instead of
    // the window; command keys still go to the game, so Ctrl+Q quits from there.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            keyPressEvent(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void qorviWendaro::closeEvent(QCloseEvent* event)
{
    // Only the window manager's close request (Alt+F4, a close gesture) arrives
    // as a spontaneous event: a child's stray keys must not end the game. Closes
    // that Qt makes itself, when the program quits or the session ends, go through.
    if (event->spontaneous())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void qorviWendaro::inputMethodEvent(QInputMethodEvent* event)
{
    typeText(event->commitString());
    event->accept();
}

void qorviWendaro::typeText(const QString& text)
{
    // One letter at a time, composed first so é typed as e + ´ stays one letter.
    for (const char32_t letter : text.normalized(QString::NormalizationForm_C).toUcs4())
        game_.KeyDown(lumble::fromQString(QString::fromUcs4(&letter, 1)), false);
}
