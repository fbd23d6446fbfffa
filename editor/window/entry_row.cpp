/*
 * Builds one row of the list being made: a large picture, the entry's text, one checkable button
 * per found picture, and the Hear, Record and Own picture buttons. Every change of picture,
 * whether from a candidate button, a file dialog, a drop or a paste, goes through choose. choose
 * stores chosen_, redraws with showChosen and emits chosenChanged. Voice state comes from outside
 * through showVoice, which relabels the record button and then redraws the text. The second
 * constructor makes a row holding only a red reason and leaves picture_ and record_ null.
 */
#include "editor/window/entry_row.h"

#include "editor/make_list.h"
#include "editor/window/own_picture.h"
#include "editor/window/thumbnail.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumble {

namespace {

// The chosen picture's side in pixels; candidates show at half that size.
constexpr int pictureSide = 72;
constexpr int candidateSide = 36;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// chosen_ is the caller's choice if given, else the first candidate, else none, which showChosen
// reports as no picture found.
EntryRow::EntryRow(const Entry& entry, const std::vector<FoundPicture>& candidates,
                   const std::optional<FoundPicture>& chosen, const RowVoice& voice, QWidget* parent)
    : QWidget(parent), entry_(entry), chosen_(chosen               ? chosen
                                              : candidates.empty() ? std::nullopt
                                                                   : std::optional(candidates.front())),
      voice_(voice)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setFixedSize(pictureSide, pictureSide);
    picture_->setAlignment(Qt::AlignCenter);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    layout->addWidget(picture_);
    layout->addWidget(text_, 1);
    for (const auto& candidate : candidates) {
        auto* button = new QToolButton(this);
        button->setIcon(thumbnail(candidate.file, candidateSide));
        button->setIconSize({candidateSide, candidateSide});
        button->setCheckable(true);
        button->setToolTip(text(candidate.shown));
        button->setAccessibleName(tr("Picture %1 for \"%2\"").arg(text(candidate.shown), text(entry.phrase)));
        // The candidate is captured by value, so each button chooses its own picture.
        connect(button, &QToolButton::clicked, this, [this, candidate] { choose(candidate); });
        layout->addWidget(button);
        // Kept beside its picture so that showChosen can press in the button whose file matches
        // chosen_.
        candidates_.emplace_back(button, candidate);
    }
    // The voice's two buttons over the picture's, so the text keeps the room to say both.
    auto* actions = new QGridLayout;
    auto* hear = new QPushButton(tr("Hear"), this);
    hear->setAccessibleName(tr("Hear \"%1\"").arg(text(entry.phrase)));
    // The row only asks; saying the entry is left to whatever connects hearAsked, as recording is
    // to recordAsked.
    connect(hear, &QPushButton::clicked, this, [this] { emit hearAsked(entry_); });
    actions->addWidget(hear, 0, 0);
    // As wide as its longest text, so the rows' buttons line up whatever each says.
    record_ = new QPushButton(this);
    int widest = 0;
    // The button is sized with each of its three possible texts in turn; showVoice then sets the
    // one that applies.
    for (const QString& said : {tr("Record"), tr("Stop"), tr("Record again")}) {
        record_->setText(said);
        widest = std::max(widest, record_->sizeHint().width());
    }
    record_->setMinimumWidth(widest);
    connect(record_, &QPushButton::clicked, this, [this] { emit recordAsked(entry_); });
    actions->addWidget(record_, 0, 1);
    auto* own = new QPushButton(tr("Own picture..."), this);
    own->setAccessibleName(tr("Your own picture for \"%1\"").arg(text(entry.phrase)));
    own->setToolTip(tr("Choose a picture file; you can also drop one here or paste one with Ctrl+V."));
    connect(own, &QPushButton::clicked, this, &EntryRow::chooseOwnPicture);
    actions->addWidget(own, 1, 0, 1, 2);
    layout->addLayout(actions);
    // Sets the record button's text and draws the picture and text through showChosen.
    showVoice(voice);
}

EntryRow::EntryRow(const QString& problem, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    text_ = new QLabel(problem, this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setStyleSheet(QStringLiteral("color: #b00020"));
    // No picture or buttons are made, so this row has nothing to choose, and Paste passes on to
    // QWidget.
    text_->setAccessibleName(tr("Not an entry: %1").arg(problem));
    layout->addWidget(text_, 1);
}

void EntryRow::showVoice(const RowVoice& voice)
{
    // Stored so that later redraws from choose keep the voice line.
    voice_ = voice;
    const QString phrase = text(entry_.phrase);
    // A microphone problem disables recording and outranks both the recording and the recorded
    // state.
    record_->setEnabled(voice.microphoneProblem.isEmpty());
    if (!voice.microphoneProblem.isEmpty()) {
        record_->setText(tr("Record"));
        record_->setAccessibleName(tr("Record \"%1\": %2").arg(phrase, voice.microphoneProblem));
        record_->setToolTip(tr("Cannot record: %1").arg(voice.microphoneProblem));
    } else if (voice.recording) {
        record_->setText(tr("Stop"));
        record_->setAccessibleName(tr("Stop recording \"%1\"").arg(phrase));
        record_->setToolTip(tr("Stop recording; the silence before and after the word is left out."));
    } else {
        // Any recorded length, even zero seconds, counts as a recording; only an empty optional
        // means the computer voice.
        record_->setText(voice.recordedSeconds ? tr("Record again") : tr("Record"));
        record_->setAccessibleName(voice.recordedSeconds ? tr("Record \"%1\" again").arg(phrase)
                                                         : tr("Record \"%1\"").arg(phrase));
        record_->setToolTip(tr("Record your own voice saying the word; press again to stop."));
    }
    showChosen();
}

void EntryRow::showChosen()
{
    const QString phrase = text(entry_.phrase);
    const QString word = text(entry_.word);
    for (auto& [button, candidate] : candidates_)
        button->setChecked(chosen_ && candidate.file == chosen_->file);
    if (!chosen_) {
        picture_->setText(tr("No picture"));
        text_->setText(
            tr("%1\nword: %2\nNo picture found: choose your own, or it is left out.").arg(phrase, word));
        text_->setStyleSheet(QStringLiteral("color: #b00020"));
    } else {
        const QPixmap pixmap = thumbnail(chosen_->file, pictureSide);
        // A file that does not load as an image still stays chosen; only the label tells.
        if (pixmap.isNull())
            picture_->setText(tr("Not a picture"));
        else
            picture_->setPixmap(pixmap);
        text_->setText(tr("%1\nword: %2\npicture: %3").arg(phrase, word, text(chosen_->shown)));
        text_->setStyleSheet({});
    }
    if (voice_.recording)
        text_->setText(text_->text() + QLatin1Char('\n') + tr("voice: recording..."));
    else if (voice_.recordedSeconds)
        text_->setText(text_->text() + QLatin1Char('\n') +
                       tr("voice: your recording, %L1 s").arg(*voice_.recordedSeconds, 0, 'f', 1));
    // The row's accessible name is its shown text on one line, each line break becoming "; ".
    setAccessibleName(text_->text().replace(QLatin1Char('\n'), QStringLiteral("; ")));
    text_->setAccessibleName(accessibleName());
}

void EntryRow::choose(const FoundPicture& picture)
{
    chosen_ = picture;
    showChosen();
    emit chosenChanged(picture);
}

void EntryRow::chooseFile(const QString& file)
{
    // encodeName turns the Qt string into the file system's bytes before it becomes a
    // std::filesystem path.
    choose(ownPicture(std::filesystem::path(QFile::encodeName(file).toStdString())));
}

void EntryRow::chooseOwnPicture()
{
    if (const QString file = askForPicture(this, tr("Your own picture for \"%1\"").arg(text(entry_.phrase)));
        !file.isEmpty())
        chooseFile(file);
}

void EntryRow::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepting only when droppedPicture finds a file makes the row refuse other drags before any
    // drop.
    if (!droppedPicture(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EntryRow::dropEvent(QDropEvent* event)
{
    if (const QString file = droppedPicture(*event->mimeData()); !file.isEmpty()) {
        chooseFile(file);
        event->acceptProposedAction();
    }
}

void EntryRow::keyPressEvent(QKeyEvent* event)
{
    // picture_ is null only in a problem row, which takes no picture; there Paste goes on to
    // QWidget's own handling.
    if (picture_ && event->matches(QKeySequence::Paste)) {
        if (const QString file = pastedPicture(*QGuiApplication::clipboard()->mimeData()); !file.isEmpty())
            chooseFile(file);
        // Paste is consumed even when the clipboard holds no picture.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumble
