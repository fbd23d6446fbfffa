/*
 * Shows one child's results and the class's recent ones, read from the library's journals each
 * time the page appears. readJournals fills report_ and the child box. showChild then draws that
 * child's chart, most missed words with their pictures and most confused letters from report_.
 * showClass reads the journals again, limited to the last practiceDays, for the table. Choosing
 * another child only reruns showChild on the stored report_, while the practice button writes a
 * list for the child named in the box and emits listWritten. print renders the whole page onto a
 * printer, and say puts every message in the status line.
 */
#include "editor/progress/qt/progress_page.h"

#include "check/missed_picture.h"
#include "check/practice_list.h"
#include "check/results_text.h"
#include "disk/disk_folder_lister.h"
#include "editor/progress/qt/score_chart.h"
#include "editor/window/thumbnail.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace lumble {

namespace {

// Side in pixels of each missed word's thumbnail; the list's grid size and maximum height are
// derived from it.
constexpr int missedSide = 64;
// The most missed words and confused letters shown: what a practice list takes.
constexpr std::size_t mostShown = practiceWords;

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Points as a whole percentage of letters, rounded down by integer division: 7 points of 9 letters
// gives 700 / 9 = 77, shown as "77 %". With no letters there is no share to give, so a dash shows
// instead of a division by zero.
QString shareText(int points, int letters)
{
    return letters > 0 ? QStringLiteral("%1 %").arg(points * 100 / letters) : QStringLiteral("-");
}

} // namespace

// Every widget is made with this page as parent, so Qt deletes them with it; the journals are not
// read here but in showEvent.
ProgressPage::ProgressPage(std::filesystem::path library, QWidget* parent)
    : QWidget(parent), library_(std::move(library)), child_(new QComboBox(this)),
      chart_(new ScoreChart(this)), missed_(new QListWidget(this)), confused_(new QLabel(this)),
      class_(new QTableWidget(this)), status_(new QLabel(this))
{
    child_->setAccessibleName(tr("Child"));
    auto* practice = new QPushButton(tr("Make the &practice list"), this);
    auto* print = new QPushButton(tr("P&rint..."), this);
    missed_->setViewMode(QListView::IconMode);
    missed_->setIconSize({missedSide, missedSide});
    // Each grid cell is two icons wide and leaves three text lines under the icon for the word and
    // its count; at 64 pixels a cell is 128 wide.
    missed_->setGridSize({missedSide * 2, missedSide + 3 * missed_->fontMetrics().height()});
    missed_->setMovement(QListView::Static);
    missed_->setAccessibleName(tr("Words missed most"));
    // Caps the list at about one row of icons plus text, leaving the height to the chart and the
    // class table.
    missed_->setMaximumHeight(missedSide + 4 * missed_->fontMetrics().height());
    confused_->setWordWrap(true);
    confused_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    class_->setColumnCount(4);
    class_->setHorizontalHeaderLabels({tr("Child"), tr("Games"), tr("Score"), tr("Words missed most")});
    // Each column as wide as what it holds, the words missed most taking the rest.
    class_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    class_->horizontalHeader()->setStretchLastSection(true);
    class_->verticalHeader()->hide();
    class_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    class_->setAccessibleName(tr("The class, last two weeks"));
    status_->setWordWrap(true);
    status_->setAccessibleDescription(tr("Message"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Child:")));
    top->addWidget(child_, 1);
    top->addWidget(practice);
    top->addWidget(print);
    auto* words = new QHBoxLayout;
    words->addWidget(missed_, 3);
    words->addWidget(confused_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chart_, 2);
    layout->addWidget(new QLabel(tr("Words missed most, and letters confused most:")));
    layout->addLayout(words);
    layout->addWidget(new QLabel(tr("The class, last two weeks:")));
    layout->addWidget(class_, 1);
    layout->addWidget(status_);

    // Only the combo box's own changes redraw one child; readJournals blocks these signals while
    // it refills the box.
    connect(child_, &QComboBox::currentIndexChanged, this, &ProgressPage::showChild);
    connect(practice, &QPushButton::clicked, this, &ProgressPage::makePracticeList);
    connect(print, &QPushButton::clicked, this, &ProgressPage::print);
}

void ProgressPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reading on every show, rather than once, picks up games played since the page was last seen.
    readJournals();
}

void ProgressPage::readJournals()
{
    // The child shown before is remembered by name, since the refilled box may hold other children
    // at other places.
    const QString chosen = child_->currentText();
    report_ = readResults(library_);
    // Without the blocker, clear and each addItem would call showChild on a half-filled box; it is
    // called once, below, instead.
    const QSignalBlocker quiet(child_);
    child_->clear();
    for (const auto& player : report_.players)
        child_->addItem(fromUtf8(player.player));
    // findText gives -1 when that child is gone or nothing was chosen, so the first child is taken
    // instead.
    child_->setCurrentIndex(std::max(child_->findText(chosen), 0));
    // An unreadable library outranks an empty one, which outranks journals read only in part; with
    // none of these the status line is emptied and shown in the normal colour.
    if (!report_.unreadable.empty())
        say(fromUtf8(report_.unreadable), true);
    else if (report_.players.empty())
        say(tr("No results yet. The game keeps them once the library has a folder .results."), false);
    else
        say(report_.problems.empty()
                ? QString()
                : tr("%n journal(s) could not be read whole; lumble-check --results says why.", nullptr,
                     static_cast<int>(report_.problems.size())),
            !report_.problems.empty());
    showChild();
    showClass();
}

void ProgressPage::showChild()
{
    missed_->clear();
    const int index = child_->currentIndex();
    // An empty box leaves the index at -1: the chart is drawn empty and the letters cleared, the
    // missed list having been cleared above.
    if (index < 0 || index >= static_cast<int>(report_.players.size())) {
        chart_->show({});
        confused_->clear();
        return;
    }
    const auto& player = report_.players[static_cast<std::size_t>(index)];
    chart_->show(player.games);
    // At most mostShown words, the first ones of player.missed; confused letters below are capped
    // the same way.
    for (std::size_t i = 0; i < std::min(mostShown, player.missed.size()); ++i) {
        const auto& missed = player.missed[i];
        const FileHandle file = openMissedPicture(library_, missed);
        // When the picture cannot be opened the item still shows with an empty icon, so the word
        // is not dropped.
        const QPixmap picture = file ? thumbnailOf(nameOfOpenFile(file), missed.item, missedSide) : QPixmap();
        auto* item = new QListWidgetItem(
            QIcon(picture),
            QStringLiteral("%1\n%2").arg(fromUtf8(missed.word), fromUtf8(timesText(missed.times))));
        // Screen readers get one sentence instead of the two stacked lines shown under the icon.
        item->setData(Qt::AccessibleTextRole,
                      tr("%1, missed %2").arg(fromUtf8(missed.word), fromUtf8(timesText(missed.times))));
        missed_->addItem(item);
    }
    QStringList letters;
    for (std::size_t i = 0; i < std::min(mostShown, player.confused.size()); ++i)
        letters << tr("%1: %2").arg(fromUtf8(confusionText(player.confused[i].key)),
                                    fromUtf8(timesText(player.confused[i].times)));
    confused_->setText(letters.isEmpty() ? tr("No letter confused.") : letters.join(QLatin1Char('\n')));
}

void ProgressPage::showClass()
{
    // The table covers only games since practiceDays ago, read separately, so report_ and the
    // child box keep every game.
    const auto since = std::chrono::system_clock::now() - practiceDays;
    const auto recent = readResults(library_, since);
    class_->setRowCount(static_cast<int>(recent.players.size()));
    for (int row = 0; row < class_->rowCount(); ++row) {
        const auto& player = recent.players[static_cast<std::size_t>(row)];
        // Summing over all recent games weights the share by letters: games of 8 of 10 and 1 of 2
        // make 9 of 12, 75 %, not the mean of 80 and 50.
        int points = 0, letters = 0;
        for (const auto& game : player.games) {
            points += game.points;
            letters += game.letters;
        }
        QStringList words;
        // Only the first three missed words go into the table's last column.
        for (std::size_t i = 0; i < std::min<std::size_t>(3, player.missed.size()); ++i)
            words << fromUtf8(player.missed[i].word);
        const QStringList cells{fromUtf8(player.player), QString::number(player.games.size()),
                                shareText(points, letters), words.join(QStringLiteral(", "))};
        for (int column = 0; column < cells.size(); ++column)
            class_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void ProgressPage::makePracticeList()
{
    // The list is for whichever name the box shows; an empty name means no child was read.
    const std::string player = child_->currentText().toStdString();
    if (player.empty())
        return say(tr("No child to make a practice list for."), true);
    const auto outcome =
        writePracticeList(DiskFolderLister{}, library_, player, std::chrono::system_clock::now());
    // An empty list path means nothing was written, and outcome.problem says why.
    if (outcome.list.empty())
        return say(fromUtf8(outcome.problem), true);
    say(tr("Made the list \"%1\" with %n word(s).", nullptr, static_cast<int>(outcome.words.size()))
            .arg(QFile::decodeName(outcome.list.filename().c_str())),
        false);
    // Emitted only after a successful write; the plugin's entry point forwards it to its
    // listWritten callback.
    emit listWritten();
}

void ProgressPage::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page as it shows, scaled to the paper's width.
    QPainter painter(&printer);
    const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps both sides on the paper: a page 800 by 600 on paper 4800 by 6800
    // scales by min(6, 11.3) = 6.
    const qreal scale = std::min(paper.width() / width(), paper.height() / height());
    painter.scale(scale, scale);
    // The empty offset and region draw the whole page at the painter's origin; without
    // DrawWindowBackground only the children and what they paint reach the paper.
    render(&painter, {}, {}, QWidget::DrawChildren);
}

void ProgressPage::say(const QString& message, bool problem)
{
    status_->setText(message);
    // Problems show in red; any other message clears the style so an earlier red does not linger.
    status_->setStyleSheet(problem ? QStringLiteral("color: #b00020") : QString());
}

} // namespace lumble
