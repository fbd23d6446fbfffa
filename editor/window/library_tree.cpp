/*
 * Shows the word library as a tree of lists, groups and items with each one's findings, and
 * carries out the adult's edits on it. refresh checks the library on a pool thread, and show
 * rebuilds every row from the result on the user-interface thread. Each row is tagged with its
 * place on disk and, for items, a file path, a typed entry and whether it is recorded. Pictures
 * are drawn only when a group is expanded. Each edit acts on the current row, which the context
 * menu sets first, and hands its result to edited, which reports a problem and always checks the
 * library again.
 */
#include "editor/window/library_tree.h"

#include "check/finding.h"
#include "check/item_text.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "editor/library_edits.h"
#include "editor/make_list.h"
#include "editor/window/in_adults_language.h"
#include "editor/window/own_picture.h"
#include "editor/window/record_dialog.h"
#include "editor/window/thumbnail.h"
#include "sound/wav.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace lumble {

namespace {

constexpr int thumbnailSide = 48;
// Column order matches the header labels set in the constructor.
enum Column { name, phrase, word, voice, findings };
// The item's file path, decoded for Qt; only item rows have it, and drawPictures reads it.
constexpr int pathRole = Qt::UserRole;
// Where the row lies: its list's, group's and item's names as the disk has them.
constexpr int placeRole = Qt::UserRole + 1;
// What the adult typed for a word item, to edit: "I can see a *ship*".
constexpr int entryRole = Qt::UserRole + 2;
// Whether a word item has a recording of its own.
constexpr int recordedRole = Qt::UserRole + 3;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Every finding in one cell, each as the checker says it, in the adult's language. Called by
// show(), on the user-interface thread, which alone uses the translators; the check's thread only reads the
// disk.
void addFindings(QTreeWidgetItem& item, const std::vector<Finding>& found)
{
    QStringList described;
    for (const auto& finding : found) {
        const auto [what, advice] = sentencesOf(finding);
        described << (advice.empty() ? said(what) : said(what) + QLatin1Char(' ') + said(advice));
    }
    // No findings leave the cell untouched, so rows without any stay plain.
    if (described.isEmpty())
        return;
    item.setText(findings, described.join(QLatin1Char('\n')));
    item.setToolTip(findings, item.text(findings));
    const bool problem = std::any_of(found.begin(), found.end(),
                                     [](const Finding& finding) { return isProblem(finding.kind); });
    item.setForeground(findings, problem ? QColor(0xb0, 0x00, 0x20) : QColor(0x60, 0x60, 0x60));
}

QString wordsOf(const CheckedItem& item)
{
    QStringList words;
    for (const auto& play : item.plays) {
        // Plays sharing a word are listed once, in first-seen order: plays of ship, ship and boat
        // give "ship / boat".
        if (!words.contains(text(play.PhraseToSpell)))
            words << text(play.PhraseToSpell);
    }
    return words.join(QStringLiteral(" / "));
}

// The item's voice as the checker tells it, in the adult's language.
QString voiceOf(const CheckedItem& item)
{
    QStringList voices;
    for (const auto& voice : item.voices)
        voices << said(voiceSentence(voice));
    // One voice is said alone; otherwise the voices are joined with commas and wrapped in the
    // oneOf sentence.
    if (voices.size() == 1)
        return voices.front();
    return said(oneOf({voices.join(QStringLiteral(", ")).toStdString()}));
}

void setPlace(QTreeWidgetItem& row, const LibraryPlace& place)
{
    row.setData(name, placeRole, QStringList{text(place.list), text(place.group), text(place.item)});
}

LibraryPlace placeOf(const QTreeWidgetItem& row)
{
    const QStringList names = row.data(name, placeRole).toStringList();
    // Rows without three stored names, such as the waiting row or the library-wide findings, get
    // an empty place, so no edit and no menu entry acts on them.
    if (names.size() != 3)
        return {};
    return {names[0].toStdString(), names[1].toStdString(), names[2].toStdString()};
}

// The item as the adult would type it: the word alone, or the phrase with the
// word between asterisks where the game hides it. Empty when it is drawn from
// several words, which one line cannot say.
QString typedEntry(const CheckedItem& item)
{
    if (item.plays.size() != 1)
        return {};
    const QString phrase = text(item.phrase).trimmed();
    const QString word = text(item.plays.front().PhraseToSpell);
    // A phrase that is just the word, in any case, is typed as the bare word.
    if (phrase.compare(word, Qt::CaseInsensitive) == 0)
        return word;
    // The last match is starred and keeps the phrase's own case: "The Ship sails" with word ship
    // gives "The *Ship* sails".
    const auto at = phrase.lastIndexOf(word, -1, Qt::CaseInsensitive);
    // A phrase without the word has no one-line form, so the row gets no entry to change.
    if (at < 0)
        return {};
    return phrase.left(at) + '*' + phrase.mid(at, word.size()) + '*' + phrase.mid(at + word.size());
}

// Runs on a thread of Qt's pool with a lister and a reader of its own; the
// tree and its widgets are the user-interface thread's alone, and the edits
// run there too, each followed by a new check.
LibraryCheck checked(const std::filesystem::path& words)
{
    const DiskFolderLister lister;
    const FileTextReader reader;
    return checkLibrary(lister, reader, words, nullptr, nullptr);
}

} // namespace

LibraryTree::LibraryTree(std::filesystem::path words, QWidget* parent)
    : QTreeWidget(parent), words_(std::move(words))
{
    setHeaderLabels({tr("Name"), tr("Phrase"), tr("Word"), tr("Voice"), tr("What lumble-check finds")});
    setAccessibleName(tr("The word library"));
    setIconSize({thumbnailSide, thumbnailSide});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, &LibraryTree::drawPictures);
    // Sends four facts about the new current row: a list or group, an item, an item with a typed
    // entry, and an item with a recording; they match the context menu's conditions.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
        emit choiceChanged(!place.list.empty() && place.item.empty(), !place.item.empty(),
                           !place.item.empty() && !row->data(name, entryRole).toString().isEmpty(),
                           !place.item.empty() && row->data(name, recordedRole).toBool());
    });
    refresh();
}

void LibraryTree::refresh()
{
    clear();
    // The placeholder is enabled but not selectable, so it cannot become a choice while the check
    // runs.
    auto* waiting = new QTreeWidgetItem(this, {tr("Reading the library...")});
    waiting->setFlags(Qt::ItemIsEnabled);
    auto* watcher = new QFutureWatcher<LibraryCheck>(this);
    // Each refresh makes its own watcher, parented to the tree and deleted once its result is
    // shown.
    connect(watcher, &QFutureWatcher<LibraryCheck>::finished, this, [this, watcher] {
        show(watcher->result());
        watcher->deleteLater();
    });
    // QtConcurrent::run copies words_ for the pool thread; the tree is touched only when finished
    // arrives on this thread.
    watcher->setFuture(QtConcurrent::run(checked, words_));
}

void LibraryTree::show(const LibraryCheck& check)
{
    clear();
    // A library that cannot be listed shows one row and nothing else, not even the library-wide
    // findings.
    if (check.problem != ListingProblem::none) {
        new QTreeWidgetItem(
            this, {tr("The library %1 cannot be read.").arg(QFile::decodeName(check.words.c_str()))});
        return;
    }
    for (const auto& list : check.lists) {
        auto* listItem = new QTreeWidgetItem(this, {text(list.entry.name)});
        // The place uses the folder's name on disk, which the edits need, while the row shows the
        // entry's name.
        const std::string listName = list.entry.path.filename().string();
        setPlace(*listItem, {listName, {}, {}});
        addFindings(*listItem, list.findings);
        for (const auto& group : list.groups) {
            auto* groupItem = new QTreeWidgetItem(listItem, {text(group.entry.name)});
            const std::string groupName = group.entry.path.filename().string();
            setPlace(*groupItem, {listName, groupName, {}});
            addFindings(*groupItem, group.findings);
            for (const auto& item : group.items) {
                // The voice as the checker tells it: a recording, the computer voice, or none.
                auto* wordItem = new QTreeWidgetItem(
                    groupItem, {text(item.name), text(item.phrase), wordsOf(item), voiceOf(item)});
                // Decoded with decodeName here and encoded again with encodeName in drawPictures,
                // the two matching conversions between Qt strings and file system bytes.
                wordItem->setData(name, pathRole, QFile::decodeName((group.entry.path / item.name).c_str()));
                setPlace(*wordItem, {listName, groupName, item.name});
                // Empty when typedEntry finds no one-line form, which hides Change the word.
                wordItem->setData(name, entryRole, typedEntry(item));
                wordItem->setData(
                    name, recordedRole,
                    std::any_of(item.voices.begin(), item.voices.end(), [](const ItemVoice& voice) {
                        return voice.kind == ItemVoice::Kind::recording;
                    }));
                addFindings(*wordItem, item.findings);
            }
        }
    }
    // Library-wide findings come after all lists, each on a top-level row of its own that shows
    // its detail.
    for (const auto& finding : check.findings) {
        auto* item = new QTreeWidgetItem(this, {text(finding.detail)});
        addFindings(*item, {finding});
        // About the library as a whole ("no word lists"): across the tree, which holds nothing else.
        if (finding.detail.empty()) {
            item->setText(name, item->text(findings));
            item->setForeground(name, item->foreground(findings));
            item->setFirstColumnSpanned(true);
        }
    }
}

void LibraryTree::drawPictures(QTreeWidgetItem* group)
{
    for (int i = 0; i < group->childCount(); ++i) {
        auto* item = group->child(i);
        const QString path = item->data(name, pathRole).toString();
        // Rows already drawn keep their icon, so expanding a group again reads no files; an
        // expanded list holds groups without paths and draws nothing.
        if (!path.isEmpty() && item->icon(name).isNull())
            item->setIcon(name, thumbnail(QFile::encodeName(path).toStdString(), thumbnailSide));
    }
}

void LibraryTree::renameChosen()
{
    auto* row = currentItem();
    const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
    // Only list and group rows can be renamed; a list row's place has an empty group, which
    // chooses the dialog's title and the folder kind.
    if (place.list.empty() || !place.item.empty())
        return;
    const QString old = row->text(name);
    bool accepted = false;
    const QString renamed =
        QInputDialog::getText(this, place.group.empty() ? tr("Rename the list") : tr("Rename the group"),
                              tr("New name of \"%1\":").arg(old), QLineEdit::Normal, old, &accepted)
            .trimmed();
    // Cancelling, or keeping the name after trimming, changes nothing and skips the refresh.
    if (!accepted || renamed == old)
        return;
    const auto kind = place.group.empty() ? FolderKind::list : FolderKind::group;
    // A name the library would refuse is reported without touching the disk; edited still
    // refreshes the tree.
    if (const auto problem = nameProblem(renamed.toStdString(), kind); !problem.empty())
        return edited(said(problem).toStdString());
    edited(renameFolder(words_, place, renamed.toStdString()));
}

void LibraryTree::changeChosenEntry()
{
    auto* row = currentItem();
    const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
    const QString typed = row ? row->data(name, entryRole).toString() : QString();
    if (place.item.empty() || typed.isEmpty())
        return;
    bool accepted = false;
    const QString changed = QInputDialog::getText(
        this, tr("Change the word"), tr("The word, or a phrase with its word between asterisks:"),
        QLineEdit::Normal, typed, &accepted);
    // An entry unchanged after trimming leaves the library as it is.
    if (!accepted || changed.trimmed() == typed)
        return;
    const auto parsed = parseEntry(changed.toStdString());
    // Text that parses to no entry is refused in the adult's language before any file changes.
    if (const auto* problem = std::get_if<EntryProblem>(&parsed))
        return edited(entryRefusal(*problem).toStdString());
    edited(changeEntry(words_, place, std::get<Entry>(parsed)));
}

void LibraryTree::changeChosenPicture()
{
    auto* row = currentItem();
    const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
    if (place.item.empty())
        return;
    const QString file = askForPicture(this, tr("A new picture for \"%1\"").arg(row->text(name)));
    if (file.isEmpty())
        return;
    // Cancel is the default button, so pressing Enter keeps the old picture.
    if (QMessageBox::question(this, tr("Replace the picture?"),
                              tr("Replace the picture of \"%1\" by %2? The old picture leaves the library; "
                                 "the word and its recording stay.")
                                  .arg(row->text(name), QFileInfo(file).fileName()),
                              QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) == QMessageBox::Yes)
        edited(changePicture(words_, place, QFile::encodeName(file).toStdString()));
}

void LibraryTree::recordChosen()
{
    auto* row = currentItem();
    const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
    if (place.item.empty())
        return;
    // The dialog is given the phrase column's text to show while recording.
    RecordDialog dialog(row->text(phrase), this);
    // Both an accepted dialog and a recording are needed before any WAV bytes are written.
    if (dialog.exec() == QDialog::Accepted && dialog.recorded())
        edited(setRecording(words_, place, wavBytes(*dialog.recorded())));
}

void LibraryTree::useComputerVoice()
{
    auto* row = currentItem();
    const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
    if (place.item.empty())
        return;
    // Cancel is the default here too, as removing a recording cannot be undone.
    if (QMessageBox::question(
            this, tr("Remove the recording?"),
            tr("Remove the recording of \"%1\" from the library? The computer voice says the "
               "word instead, where its list asks for one. This cannot be undone.")
                .arg(row->text(name)),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes)
        edited(removeRecordings(words_, place));
}

void LibraryTree::removeChosen()
{
    auto* row = currentItem();
    const LibraryPlace place = row ? placeOf(*row) : LibraryPlace{};
    if (place.item.empty())
        return;
    if (QMessageBox::question(this, tr("Remove the word?"),
                              tr("Remove \"%1\" and its recording from the library? This cannot be undone.")
                                  .arg(row->text(name)),
                              QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) == QMessageBox::Yes)
        edited(removeItem(words_, place));
}

void LibraryTree::edited(const std::string& problem)
{
    if (!problem.empty())
        QMessageBox::warning(this, tr("Not changed"), text(problem));
    // Refreshes whether or not the edit failed, so the tree shows the library as last checked on
    // disk.
    refresh();
}

void LibraryTree::contextMenuEvent(QContextMenuEvent* event)
{
    // The global position is mapped into the viewport, whose coordinates itemAt expects.
    auto* row = itemAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!row)
        return;
    // Made current so that the slots below act on the row under the pointer.
    setCurrentItem(row);
    const LibraryPlace place = placeOf(*row);
    QMenu menu(this);
    // These conditions repeat those the constructor sends with choiceChanged.
    if (!place.list.empty() && place.item.empty())
        menu.addAction(tr("Rename..."), this, &LibraryTree::renameChosen);
    if (!place.item.empty() && !row->data(name, entryRole).toString().isEmpty())
        menu.addAction(tr("Change the word..."), this, &LibraryTree::changeChosenEntry);
    if (!place.item.empty()) {
        menu.addAction(tr("Change the picture..."), this, &LibraryTree::changeChosenPicture);
        menu.addAction(tr("Record the word..."), this, &LibraryTree::recordChosen);
        if (row->data(name, recordedRole).toBool())
            menu.addAction(tr("Use the computer voice..."), this, &LibraryTree::useComputerVoice);
        menu.addAction(tr("Remove..."), this, &LibraryTree::removeChosen);
    }
    // Rows with no place, such as findings, give an empty menu, which is not shown.
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

} // namespace lumble
