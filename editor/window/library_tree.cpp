#include "editor/window/library_tree.h"

#include "check/finding.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "editor/window/thumbnail.h"

#include <QFile>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QtConcurrent/QtConcurrentRun>

namespace lumble {

namespace {

constexpr int thumbnailSide = 48;
enum Column { name, phrase, word, findings };
constexpr int pathRole = Qt::UserRole;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Every finding in one cell, each as the checker says it.
void addFindings(QTreeWidgetItem& item, const std::vector<Finding>& found)
{
    QStringList said;
    for (const auto& finding : found) {
        const auto [what, advice] = describe(finding);
        said << text(what + (advice.empty() ? "" : " " + advice));
    }
    if (said.isEmpty())
        return;
    item.setText(findings, said.join(QLatin1Char('\n')));
    item.setToolTip(findings, item.text(findings));
    const bool problem = std::any_of(found.begin(), found.end(),
                                     [](const Finding& finding) { return isProblem(finding.kind); });
    item.setForeground(findings, problem ? QColor(0xb0, 0x00, 0x20) : QColor(0x60, 0x60, 0x60));
}

QString wordsOf(const CheckedItem& item)
{
    QStringList words;
    for (const auto& play : item.plays) {
        if (!words.contains(text(play.PhraseToSpell)))
            words << text(play.PhraseToSpell);
    }
    return words.join(QStringLiteral(" / "));
}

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
    setHeaderLabels({tr("Name"), tr("Phrase"), tr("Word"), tr("What lumble-check finds")});
    setAccessibleName(tr("The word library"));
    setIconSize({thumbnailSide, thumbnailSide});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, &LibraryTree::drawPictures);
    refresh();
}

void LibraryTree::refresh()
{
    clear();
    auto* waiting = new QTreeWidgetItem(this, {tr("Reading the library...")});
    waiting->setFlags(Qt::ItemIsEnabled);
    auto* watcher = new QFutureWatcher<LibraryCheck>(this);
    connect(watcher, &QFutureWatcher<LibraryCheck>::finished, this, [this, watcher] {
        show(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(checked, words_));
}

void LibraryTree::show(const LibraryCheck& check)
{
    clear();
    if (check.problem != ListingProblem::none) {
        new QTreeWidgetItem(
            this, {tr("The library %1 cannot be read.").arg(QFile::decodeName(check.words.c_str()))});
        return;
    }
    for (const auto& list : check.lists) {
        auto* listItem = new QTreeWidgetItem(this, {text(list.entry.name)});
        addFindings(*listItem, list.findings);
        for (const auto& group : list.groups) {
            auto* groupItem = new QTreeWidgetItem(listItem, {text(group.entry.name)});
            addFindings(*groupItem, group.findings);
            for (const auto& item : group.items) {
                auto* wordItem =
                    new QTreeWidgetItem(groupItem, {text(item.name), text(item.phrase), wordsOf(item)});
                wordItem->setData(name, pathRole, QFile::decodeName((group.entry.path / item.name).c_str()));
                addFindings(*wordItem, item.findings);
            }
        }
    }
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
        if (!path.isEmpty() && item->icon(name).isNull())
            item->setIcon(name, thumbnail(QFile::encodeName(path).toStdString(), thumbnailSide));
    }
}

} // namespace lumble
