/*
 * Builds the main window: a Word lists tab with the library tree beside the new-list form, and
 * Players and Progress tabs wrapped in PageOnDemand so they are made only when first shown. The
 * Progress page comes from a plugin, or a label saying why it could not be loaded. The menus call
 * into the tree and the form, and the tree's choiceChanged signal enables the edits that fit the
 * chosen row. closeEvent asks before typed words in the form are lost.
 */
#include "editor/window/words_window.h"

#include "editor/progress/progress_page_plugin.h"
#include "editor/window/library_tree.h"
#include "editor/window/new_list_form.h"
#include "editor/window/page_on_demand.h"
#include "editor/window/players_page.h"
#include "system/plugin.h"
#include "system/program_folder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

namespace lumble {

namespace {

// The Progress page from its plugin, or why it cannot be shown.
QWidget* progressPage(const std::filesystem::path& library, LibraryTree* tree)
{
    std::string problem;
    // The plugin beside the program is given the library and a callback that refreshes the tree;
    // when no page comes back, problem holds the reason.
    if (auto* page = callPlugin<ProgressPagePluginEntry>(programFolder() / progressPagePluginFile,
                                                         progressPagePluginEntry, problem, library,
                                                         [tree] { tree->refresh(); }))
        return page;
    auto* why =
        new QLabel(WordsWindow::tr("The progress cannot be shown: %1").arg(QString::fromStdString(problem)));
    why->setWordWrap(true);
    // Selectable, so the adult can copy the reason.
    why->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return why;
}

} // namespace

WordsWindow::WordsWindow(const std::filesystem::path& library, PictureFinders& pictures)
{
    // The title is the program's alone, as the desktop's menu names it; the library shows below.
    setWindowTitle(QApplication::applicationDisplayName());
    statusBar()->addPermanentWidget(new QLabel(tr("Library: %1").arg(QFile::decodeName(library.c_str()))));
    auto* tree = new LibraryTree(library);
    // form_ is kept for closeEvent's unsaved check.
    auto* form = form_ = new NewListForm(library, pictures);
    auto* split = new QSplitter;
    split->addWidget(tree);
    split->addWidget(form);
    // The two sizes add up to the 1100 width set below.
    split->setSizes({450, 650});
    auto* pages = new QTabWidget;
    pages->addTab(split, tr("&Word lists"));
    // library is copied into the lambda but pictures is captured by reference, so PictureFinders
    // must outlive the window, as runWindow's declaration order gives.
    pages->addTab(new PageOnDemand([library, &pictures] { return new PlayersPage(library, pictures); }),
                  tr("&Players"));
    pages->addTab(new PageOnDemand([library, tree] { return progressPage(library, tree); }), tr("P&rogress"));
    setCentralWidget(pages);
    // A saved list appears in the tree at once.
    connect(form, &NewListForm::saved, tree, &LibraryTree::refresh);

    auto* file = menuBar()->addMenu(tr("&File"));
    auto* save = file->addAction(tr("&Save the new list"), form, &NewListForm::save);
    save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    // Closing all windows passes through closeEvent, so Quit still asks about unsaved words.
    auto* quit = file->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows);
    quit->setShortcut(QKeySequence::Quit);

    // The library's edits, for the row chosen in its tree.
    auto* edit = menuBar()->addMenu(tr("&Edit"));
    auto* rename = edit->addAction(tr("&Rename the list or group..."), tree, &LibraryTree::renameChosen);
    auto* change = edit->addAction(tr("&Change the word..."), tree, &LibraryTree::changeChosenEntry);
    auto* picture = edit->addAction(tr("Change the &picture..."), tree, &LibraryTree::changeChosenPicture);
    auto* record = edit->addAction(tr("Rec&ord the word..."), tree, &LibraryTree::recordChosen);
    auto* computerVoice =
        edit->addAction(tr("Use the computer &voice..."), tree, &LibraryTree::useComputerVoice);
    auto* remove = edit->addAction(tr("Re&move the word..."), tree, &LibraryTree::removeChosen);
    // All edits stay off until the tree reports a chosen row.
    for (auto* action : {rename, change, picture, record, computerVoice, remove})
        action->setEnabled(false);
    connect(tree, &LibraryTree::choiceChanged, this,
            [rename, change, picture, record, computerVoice, remove](bool folder, bool word, bool typable,
                                                                     bool recorded) {
                // A folder row can be renamed, only a typable word changed, any word given a
                // picture, recorded or removed, and only a recorded one returned to the computer
                // voice.
                rename->setEnabled(folder);
                change->setEnabled(typable);
                picture->setEnabled(word);
                record->setEnabled(word);
                computerVoice->setEnabled(recorded);
                remove->setEnabled(word);
            });
    form->setFocus();
    resize(1100, 700);
}

void WordsWindow::closeEvent(QCloseEvent* event)
{
    // The question appears only with unsaved words; Cancel is the default, and anything but
    // Discard keeps the window open.
    if (form_->unsaved() &&
        QMessageBox::question(this, tr("Quit without saving?"),
                              tr("The words typed for the new list are not saved yet. Quit and lose them?"),
                              QMessageBox::Discard | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Discard) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace lumble
