/*
 * Builds the File and Edit menu bar from a fixed table, once for each living instance. request
 * keeps a guarded pointer and builds a new bar only when none exists. build walks the table in
 * order: an entry with no parent becomes a top-level menu, and every other entry becomes an action
 * inside the menu it names.
 */
#include "app/menu_bar.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace {

struct MenuEntry {
    const char* name;
    const char* placedIn; // null: the menu bar itself
    const char* text;
    const char* shortcut; // null: no shortcut set at all (separators)
};

// The menu tree in the order it is built.
constexpr MenuEntry menuEntries[] = {
    {"FileMenu", nullptr, "&File", ""},
    {"FileQuit", "FileMenu", "Quit", "Ctrl+Q"},
    {"EditMenu", nullptr, "&Edit", ""},
    {"EditUndo", "EditMenu", "&Undo", "Ctrl+Z"},
    {"UntitledMenu1", "EditMenu", "-", nullptr},
    {"EditCut", "EditMenu", "Cu&t", "Ctrl+X"},
    {"EditCopy", "EditMenu", "&Copy", "Ctrl+C"},
    {"EditPaste", "EditMenu", "&Paste", "Ctrl+V"},
    {"EditClear", "EditMenu", "&Delete", ""},
    {"UntitledMenu0", "EditMenu", "-", nullptr},
    {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A"},
};

} // namespace

qorviWendaroMenuBar* qorviWendaroMenuBar::request()
{
    // Guarded, so a request after the window (and with it the menu bar) is gone builds anew.
    static QPointer<qorviWendaroMenuBar> instance;
    if (!instance) {
        instance = new qorviWendaroMenuBar;
        instance->build();
    }
    return instance;
}

qorviWendaroMenuBar::qorviWendaroMenuBar()
{
    setObjectName("qorviWendaroMenuBar");
}

void qorviWendaroMenuBar::build()
{
    for (const auto& spec : menuEntries) {
        const QString text = QString::fromUtf8(spec.text);
        if (!spec.placedIn) {
            auto* menu = new QMenu(text, this);
            menu->setObjectName(spec.name);
            menu->menuAction()->setObjectName(spec.name);
            menu->menuAction()->setShortcut(QKeySequence(QString::fromUtf8(spec.shortcut)));
            addMenu(menu);
            continue;
        }
        // The parent menu is found by its object name, so each menu's entry must come before the
        // items placed in it; otherwise menu is null here.
        auto* menu = findChild<QMenu*>(spec.placedIn);
        auto* action = new QAction(text, menu);
        action->setObjectName(spec.name);
        // Entries whose text is "-" become separators; they carry a null shortcut, so none is set
        // for them.
        action->setSeparator(text == "-");
        if (spec.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(spec.shortcut)));
        // QuitRole lets the platform put Quit in its own place, and triggering it ends the event
        // loop with status 0.
        if (action->objectName() == "FileQuit") {
            action->setMenuRole(QAction::QuitRole);
            connect(action, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });
        }
        menu->addAction(action);
    }
}
