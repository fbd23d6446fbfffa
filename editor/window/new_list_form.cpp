/*
 * Builds the form where an adult types a new word list and sees each line become a row with
 * picture candidates and recording controls. Edits to the text drive showEntries, either at once
 * or after a short single-shot timer. Rows are rebuilt from scratch on each pass, while the chosen
 * pictures and recordings live in maps keyed by phrase and word, so they survive the rebuilds.
 * Recording goes through Microphone, and playback goes through a DesktopSound made at the first
 * Hear. save rebuilds the rows once more, checks the name, the entries and the picture search,
 * then hands everything to makeList.
 */
#include "editor/window/new_list_form.h"

#include "app/desktop_sound.h"
#include "editor/cldr/cldr_annotations.h"
#include "editor/list_writer.h"
#include "editor/make_list.h"
#include "editor/window/entry_row.h"
#include "editor/window/in_adults_language.h"
#include "editor/window/microphone.h"
#include "editor/window/own_voice.h"
#include "editor/window/picture_finders.h"
#include "sound/wav.h"
#include "speech/desktop_language.h"
#include "speech/language_tag.h"
#include "system/program_folder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <utility>

namespace lumble {

namespace {

// Enough to choose from without crowding the row.
constexpr std::size_t candidateCount = 4;

// How long typing within a line pauses before the pictures follow it: long
// enough that a word typed at an adult's pace does not flash pictures for each
// of its beginnings, short enough that a pause shows the word's at once.
constexpr int typingPauseMs = 80;

// The key for chosen_, recordings_ and recording_: the same word in two different phrases gets two
// keys, so each keeps its own picture and voice.
std::string keyOf(const Entry& entry)
{
    return entry.phrase + '\n' + entry.word;
}

// The desktop's language first, then every language CLDR names the emoji in.
void addLanguages(QComboBox& box)
{
    // The desktop's tag goes in even when CLDR has no annotations file for it, so it can always be
    // chosen.
    const QString desktop = QString::fromStdString(desktopLanguage(processEnvironment));
    std::set<QString> tags{desktop};
    std::error_code error;
    // With the error_code overload, a missing annotations folder ends the loop without throwing,
    // which leaves only the desktop's language.
    for (const auto& file : std::filesystem::directory_iterator(debianCldr / "annotations", error)) {
        const std::string tag = file.path().stem().string();
        // fr_CA in CLDR is the desktop's fr-CA.
        if (file.path().extension() == ".xml" && comparableTag(tag) != comparableTag(desktop.toStdString()))
            tags.insert(QString::fromStdString(tag));
    }
    // Each item shows the native name with the tag, for example "Deutsch (de)", and falls back to
    // the bare tag when Qt knows no name. The tag is stored as item data, which currentData()
    // reads back.
    const auto add = [&box](const QString& tag) {
        const QString native = QLocale(tag).nativeLanguageName();
        box.addItem(native.isEmpty() ? tag : QStringLiteral("%1 (%2)").arg(native, tag), tag);
    };
    add(desktop);
    // The desktop entry is already first, so it is taken out of the set; the remaining tags follow
    // in the set's sorted order.
    tags.erase(desktop);
    for (const auto& tag : tags)
        add(tag);
}

} // namespace

NewListForm::NewListForm(std::filesystem::path library, PictureFinders& pictures, QWidget* parent)
    : QWidget(parent), library_(std::move(library)), pictures_(pictures), name_(new QLineEdit(this)),
      language_(new QComboBox(this)), typed_(new QPlainTextEdit(this)), rows_(new QVBoxLayout),
      status_(new QLabel(this)), save_(new QPushButton(tr("&Save"), this)), typing_(new QTimer(this)),
      microphone_(new Microphone(this))
{
    name_->setAccessibleName(tr("List name"));
    language_->setAccessibleName(tr("Language of the list"));
    addLanguages(*language_);
    // Measuring every language's native name would load a font for each script before the window shows.
    language_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A fixed width of 24 characters stands in for measuring the items.
    language_->setMinimumContentsLength(24);
    typed_->setAccessibleName(tr("Words, one a line"));
    typed_->setPlaceholderText(tr("One a line: a word (ship), or a phrase with its word between asterisks "
                                  "(I can see a *ship*)"));
    typed_->setTabChangesFocus(true);
    // Room for ten lines; the pictures below get the rest.
    typed_->setMaximumHeight(typed_->fontMetrics().lineSpacing() * 11);
    save_->setAccessibleName(tr("Save the list"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its name is what it says, as a screen reader reads a label.
    status_->setAccessibleDescription(tr("Message"));

    auto* form = new QFormLayout;
    form->addRow(tr("List &name:"), name_);
    form->addRow(tr("&Language:"), language_);
    form->addRow(tr("&Words:"), typed_);
    // Setting the buddies makes the & shortcuts in the labels move focus to their fields; addRow
    // with a text creates the QLabel that labelForField returns.
    for (auto* field :
         {static_cast<QWidget*>(name_), static_cast<QWidget*>(language_), static_cast<QWidget*>(typed_)})
        qobject_cast<QLabel*>(form->labelForField(field))->setBuddy(field);

    // The rows sit above a stretch, so a short list stays at the top of the scroll area instead of
    // spreading out.
    auto* shown = new QWidget;
    auto* shownLayout = new QVBoxLayout(shown);
    shownLayout->addLayout(rows_);
    shownLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(shown);
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(tr("The list as it will be played"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scroll, 1);
    layout->addWidget(status_);
    layout->addWidget(save_, 0, Qt::AlignRight);

    // Being single-shot, each key restarts the pause, so showEntries runs once, 80 ms after the
    // last key.
    typing_->setSingleShot(true);
    typing_->setInterval(typingPauseMs);
    connect(typed_->document(), &QTextDocument::contentsChange, this, &NewListForm::followTyping);
    connect(language_, &QComboBox::currentIndexChanged, this, &NewListForm::showEntries);
    connect(typing_, &QTimer::timeout, this, &NewListForm::showEntries);
    // When a language's finder finishes loading, the rows are rebuilt so their candidates appear
    // without more typing.
    connect(&pictures_, &PictureFinders::ready, this, &NewListForm::showEntries);
    connect(save_, &QPushButton::clicked, this, &NewListForm::save);
    connect(microphone_, &Microphone::ended, this, &NewListForm::stopRecording);
}

NewListForm::~NewListForm() = default;

// Pressing Enter adds one character, a ParagraphSeparator at `position`, so the rows are shown at
// once. Typing one letter only restarts the timer.
void NewListForm::followTyping(int position, int removed, int added)
{
    // A line ended, or lines pasted or cut: those entries are whole, so their pictures come at once.
    // One character is looked at, not the whole text copied at every key.
    const bool lineEnded =
        added == 1 && typed_->document()->characterAt(position) == QChar(QChar::ParagraphSeparator);
    if (added > 1 || removed > 1 || lineEnded) {
        typing_->stop();
        showEntries();
    } else {
        typing_->start();
    }
}

void NewListForm::showEntries()
{
    // Every row widget is deleted along with its layout item, so nothing from the previous pass
    // stays connected.
    while (auto* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Only the rows are reset here; chosen_ and recordings_ are kept, so a picture chosen for a
    // line comes back when that line is shown again.
    entries_.clear();
    refused_ = 0;
    // While the language's finder is still loading, this returns null: rows are then shown without
    // candidates, and save refuses until it is ready.
    const auto loaded = pictures_.finder(language_->currentData().toString());
    finding_ = !loaded;
    std::set<std::string> names;
    for (const auto& line : typed_->toPlainText().split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const auto parsed = parseEntry(line.toStdString());
        const auto* problem = std::get_if<EntryProblem>(&parsed);
        const auto entry = problem ? Entry{} : std::get<Entry>(parsed);
        QString refusal = problem ? entryRefusal(*problem) : QString();
        // Two lines that give the same item name are duplicates: the first is kept and each later
        // one is refused.
        if (!problem && !names.insert(itemName(entry, {})).second)
            refusal = tr("\"%1\": this entry is already in the list.").arg(line.trimmed());
        if (!refusal.isEmpty()) {
            ++refused_;
            rows_->addWidget(new EntryRow(refusal));
            continue;
        }
        const auto candidates = loaded && loaded->finder ? loaded->finder->candidates(entry, candidateCount)
                                                         : std::vector<FoundPicture>{};
        // Asked once a pass, and only once there is a word to record: the first question loads the recorder.
        if (entries_.empty())
            microphoneProblem_ = microphone_->problem();
        // A picture the adult chose earlier for this phrase and word is handed to the new row in
        // place of the first candidate.
        const auto known = chosen_.find(keyOf(entry));
        auto* row = new EntryRow(entry, candidates,
                                 known == chosen_.end() ? std::nullopt : std::optional(known->second),
                                 voiceOf(keyOf(entry)));
        connect(row, &EntryRow::hearAsked, this, &NewListForm::hear);
        connect(row, &EntryRow::recordAsked, this, &NewListForm::record);
        // The entry is captured by value, because the row can outlive this pass's loop variable.
        connect(row, &EntryRow::chosenChanged, this, [this, entry](const FoundPicture& picture) {
            chosen_.insert_or_assign(keyOf(entry), picture);
        });
        rows_->addWidget(row);
        entries_.emplace_back(entry, row);
    }
    // When not finding, loaded is non-null, so reading its problem is valid.
    if (finding_)
        say(tr("Looking for pictures..."), false);
    else if (!loaded->problem.isEmpty())
        say(loaded->problem, true);
    else
        say({}, false);
}

// A text of only blank lines counts as saved. save clears the modified flag after writing.
bool NewListForm::unsaved() const
{
    return typed_->document()->isModified() && !typed_->toPlainText().trimmed().isEmpty();
}

// An empty style sheet puts the label back to the default colour after a problem.
void NewListForm::say(const QString& message, bool problem)
{
    status_->setText(message);
    status_->setStyleSheet(problem ? QStringLiteral("color: #b00020") : QString());
}

// Made on the first Hear, so a form that is never listened to starts no voice. Voice problems go
// to the status line in red.
DesktopSound& NewListForm::sound()
{
    if (!sound_) {
        sound_ = std::make_unique<DesktopSound>(programFolder());
        sound_->setVoiceProblemHandler(
            [this](const std::string& problem) { say(QString::fromStdString(problem), true); });
    }
    return *sound_;
}

void NewListForm::hear(const Entry& entry)
{
    // Hear during a recording ends it: the adult wants to hear what was said.
    stopRecording();
    // The adult's own recording, when there is one, is played in place of the computer voice.
    if (const auto recorded = recordings_.find(keyOf(entry)); recorded != recordings_.end())
        return sound().play(recorded->second);
    // As the game says it: the word, then the phrase it stands in.
    sound().say(Speech{language_->currentData().toString().toStdString(), entry.word,
                       entry.phrase == entry.word ? std::string() : entry.phrase});
}

RowVoice NewListForm::voiceOf(const std::string& key) const
{
    // Length in seconds is samples divided by rate, for example 24000 samples at 16000 Hz gives
    // 1.5 s.
    RowVoice voice{microphoneProblem_, recording_ == key, std::nullopt};
    if (const auto recorded = recordings_.find(key); recorded != recordings_.end())
        voice.recordedSeconds =
            static_cast<double>((*recorded->second).samples.size()) / (*recorded->second).sampleRate;
    return voice;
}

void NewListForm::record(const Entry& entry)
{
    const std::string key = keyOf(entry);
    // Pressing Record on the entry being recorded stops it. On another entry, the recording under
    // way is stopped and kept first, then the new one starts.
    const bool stopping = recording_ == key;
    stopRecording();
    if (stopping)
        return;
    // The computer voice is stopped so it is not recorded along with the adult.
    if (sound_)
        sound_->stopVoice();
    if (const QString problem = microphone_->start(); !problem.isEmpty())
        return say(tr("Cannot record: %1.").arg(problem), true);
    recording_ = key;
    say(tr("Recording \"%1\": say the word, then press Stop.").arg(QString::fromStdString(entry.phrase)),
        false);
    // Only the rows of this entry are updated, to show that it is recording.
    for (const auto& [shown, row] : entries_)
        if (keyOf(shown) == key)
            row->showVoice(voiceOf(key));
}

void NewListForm::stopRecording(const QString& problem)
{
    if (!recording_)
        return;
    // recording_ is cleared before the microphone is stopped, so a second call, from the ended
    // signal or from Hear, returns early.
    const std::string key = *std::exchange(recording_, std::nullopt);
    auto voice = ownVoice(microphone_->stop());
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&key](const auto& shown) { return keyOf(shown.first) == key; });
    // Typing during a recording may have removed the entry's row; the messages then name no
    // phrase.
    const QString phrase = entry == entries_.end() ? QString() : QString::fromStdString(entry->first.phrase);
    if (!problem.isEmpty())
        say(tr("Cannot record: %1.").arg(problem), true);
    else if (!voice)
        say(tr("Nothing was heard in the recording of \"%1\": record it again, nearer the microphone.")
                .arg(phrase),
            true);
    else
        say(tr("Recorded \"%1\": press Hear to listen to it.").arg(phrase), false);
    // A recording with no speech in it leaves any earlier recording of the entry in place.
    if (voice)
        recordings_.insert_or_assign(key, std::make_shared<const Pcm>(std::move(*voice)));
    if (entry != entries_.end())
        entry->second->showVoice(voiceOf(key));
}

bool NewListForm::askToLeaveOut(const std::vector<std::string>& words)
{
    QStringList shown;
    for (const auto& word : words)
        shown << QString::fromStdString(word);
    // Anything but Yes, including closing the box, cancels the save.
    return QMessageBox::question(this, tr("Words without a picture"),
                                 tr("These words have no picture and are left out of the list: %1.\n"
                                    "Save the list without them?")
                                     .arg(shown.join(QStringLiteral(", ")))) == QMessageBox::Yes;
}

void NewListForm::save()
{
    // The recording is ended and the pending pause skipped, and the rows are rebuilt, so entries_
    // matches the text exactly as it stands.
    stopRecording();
    typing_->stop();
    showEntries();
    ListRequest request{library_,
                        name_->text().trimmed().toStdString(),
                        "words",
                        language_->currentData().toString().toStdString(),
                        {}};
    if (const auto problem = nameProblem(request.name, FolderKind::list); !problem.empty()) {
        say(said(problem), true);
        name_->setFocus();
        return;
    }
    // Nothing is written while any line is refused; an empty form gets its own message.
    if (refused_ > 0 || entries_.empty()) {
        say(entries_.empty() && refused_ == 0 ? tr("Type the words of the list, one a line.")
                                              : tr("Some lines are not entries yet: correct them first."),
            true);
        typed_->setFocus();
        return;
    }
    if (finding_)
        return say(tr("Still looking for pictures; save again in a moment."), true);
    if (const auto blocked = listBlocked(request.library, request.name); !blocked.empty())
        return say(said(blocked), true);
    std::map<std::string, FoundPicture> pictures;
    std::vector<std::string> missing;
    // Every entry goes into the request, but only those with a chosen picture go into the map the
    // picture callback reads.
    for (const auto& [entry, row] : entries_) {
        request.entries.push_back(entry);
        if (row->chosen())
            pictures.emplace(keyOf(entry), *row->chosen());
        else
            missing.push_back(entry.word);
    }
    // When every entry lacks a picture, nothing is saved and the adult is not asked.
    if (missing.size() == entries_.size())
        return say(tr("No word has a picture yet: choose your own pictures first."), true);
    if (!missing.empty() && !askToLeaveOut(missing))
        return;
    const auto outcome = makeList(
        request,
        [&pictures](const Entry& entry) -> std::optional<FoundPicture> {
            const auto found = pictures.find(keyOf(entry));
            return found == pictures.end() ? std::nullopt : std::optional(found->second);
        },
        [this](const Entry& entry) {
            const auto recorded = recordings_.find(keyOf(entry));
            // An entry without a recording gets empty bytes.
            return recorded == recordings_.end() ? std::vector<std::uint8_t>{} : wavBytes(*recorded->second);
        });
    // When written is zero, the outcome's problem is shown and the form stays modified.
    if (outcome.written == 0)
        return say(QString::fromStdString(outcome.problem), true);
    // %n picks the plural form from the number written, for example "with 3 pictures".
    say(tr("Saved the list \"%1\" with %n picture(s).", nullptr, static_cast<int>(outcome.written))
            .arg(name_->text().trimmed()),
        false);
    // Clearing the modified flag makes unsaved() false until the next edit.
    typed_->document()->setModified(false);
    emit saved(name_->text().trimmed());
}

} // namespace lumble
