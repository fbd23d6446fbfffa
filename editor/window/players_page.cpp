/*
 * Lists the children found in the library as picture icons and lets the adult add, rename or
 * remove one. A new child's picture is held in chosen_ until Add, set either by typing a word,
 * which findPicture looks up through the shared PictureFinders, or by choosing a photo file.
 * Loading a language's finder happens in the background, so findPicture may first find nothing and
 * runs again when ready() arrives. Every change to the library is followed by showPlayers, which
 * rereads the players and rebuilds the list, and say writes the outcome into the status line.
 */
#include "editor/window/players_page.h"

#include "editor/player_pictures.h"
#include "editor/window/in_adults_language.h"
#include "editor/window/own_picture.h"
#include "editor/window/picture_finders.h"
#include "editor/window/thumbnail.h"
#include "speech/desktop_language.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumble {

namespace {

// As big as a child's button on a small screen, so the adult sees what the child will.
constexpr int pictureSide = 96;

// QString::fromStdString reads the bytes as UTF-8, which is how names and messages from the
// library code reach the widgets.
QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The child chosen in the list, as the game finds them now.
std::optional<Player> chosenPlayer(const std::filesystem::path& library, const QListWidget& list)
{
    // With no current item there is no child to act on, so Rename and Remove do nothing.
    if (!list.currentItem())
        return std::nullopt;
    const std::string name = list.currentItem()->text().toStdString();
    // The players are read again from the library rather than kept, so a child removed elsewhere
    // is not found and the first player whose name equals the shown text is returned.
    for (auto& player : playersOf(library)) {
        if (player.name == name)
            return player;
    }
    return std::nullopt;
}

} // namespace

PlayersPage::PlayersPage(std::filesystem::path library, PictureFinders& pictures, QWidget* parent)
    : QWidget(parent), library_(std::move(library)), pictures_(pictures), players_(new QListWidget(this)),
      name_(new QLineEdit(this)), word_(new QLineEdit(this)), picture_(new QLabel(this)),
      rename_(new QPushButton(tr("&Rename..."), this)), remove_(new QPushButton(tr("Re&move..."), this)),
      status_(new QLabel(this))
{
    players_->setViewMode(QListView::IconMode);
    players_->setIconSize({pictureSide, pictureSide});
    players_->setResizeMode(QListView::Adjust);
    players_->setMovement(QListView::Static);
    // Each child in a cell of the same size, whatever the shape of their picture.
    players_->setGridSize({pictureSide * 3 / 2, pictureSide + 3 * players_->fontMetrics().height()});
    players_->setAccessibleName(tr("Children who play"));
    name_->setAccessibleName(tr("Child's name"));
    word_->setAccessibleName(tr("A word for the picture"));
    word_->setPlaceholderText(tr("owl, star, cat..."));
    picture_->setFixedSize(pictureSide, pictureSide);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFrameShape(QFrame::StyledPanel);
    auto* own = new QPushButton(tr("Your own &photo..."), this);
    auto* add = new QPushButton(tr("&Add the child"), this);
    rename_->setAccessibleName(tr("Rename the child"));
    remove_->setAccessibleName(tr("Remove the child"));
    status_->setWordWrap(true);
    status_->setAccessibleDescription(tr("Message"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), name_);
    form->addRow(tr("Picture of a &word:"), word_);
    // The labels addRow made from the texts get their buddies, so the mnemonic in "&Name:" or
    // "Picture of a &word:" moves focus to that field.
    for (auto* field : {name_, word_})
        qobject_cast<QLabel*>(form->labelForField(field))->setBuddy(field);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(picture_);
    pictureRow->addWidget(own, 0, Qt::AlignBottom);
    pictureRow->addStretch();
    form->addRow(tr("Picture:"), pictureRow);
    // An empty label keeps Add in the field column, under the inputs it uses.
    form->addRow(QString(), add);

    auto* chosenButtons = new QHBoxLayout;
    chosenButtons->addWidget(rename_);
    chosenButtons->addWidget(remove_);
    chosenButtons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The children choose themselves by their picture when the game starts. "
                                    "Removing a child keeps their results.")));
    layout->addWidget(players_, 1);
    layout->addLayout(chosenButtons);
    layout->addLayout(form);
    layout->addWidget(status_);

    connect(word_, &QLineEdit::textChanged, this, &PlayersPage::findPicture);
    // When a language's finder finishes loading, the current word is looked up again, which
    // replaces the "Looking for pictures..." message.
    connect(&pictures_, &PictureFinders::ready, this, &PlayersPage::findPicture);
    connect(own, &QPushButton::clicked, this, &PlayersPage::chooseOwnPhoto);
    connect(add, &QPushButton::clicked, this, &PlayersPage::add);
    // Return in either field adds the child, just as the Add button does.
    connect(name_, &QLineEdit::returnPressed, this, &PlayersPage::add);
    connect(word_, &QLineEdit::returnPressed, this, &PlayersPage::add);
    connect(rename_, &QPushButton::clicked, this, &PlayersPage::renameChosen);
    connect(remove_, &QPushButton::clicked, this, &PlayersPage::removeChosen);
    // Rename and Remove act on the current item, so they are enabled only while one exists;
    // showPlayers turns them off again after clearing the list.
    connect(players_, &QListWidget::itemSelectionChanged, this, [this] {
        rename_->setEnabled(players_->currentItem());
        remove_->setEnabled(players_->currentItem());
    });
    showPlayers();
    // chosen_ is still empty here, so the frame starts with the "No picture" text.
    showPicture();
}

void PlayersPage::showPlayers()
{
    players_->clear();
    for (const auto& player : playersOf(library_)) {
        // Never the kept thumbnail: a child removed and added again keeps the file's name, not its picture.
        const QPixmap picture = thumbnailOf(player.picture.path, player.picture.name, pictureSide);
        auto* item = new QListWidgetItem(QIcon(picture), fromUtf8(player.name));
        players_->addItem(item);
    }
    rename_->setEnabled(false);
    remove_->setEnabled(false);
}

void PlayersPage::findPicture()
{
    const std::string word = word_->text().trimmed().toStdString();
    // A blank word returns early, leaving chosen_ and the message as they were.
    if (word.empty())
        return;
    // The finder is asked for in the desktop's language; on the first request this starts the
    // loading and gives nothing back.
    const auto loaded = pictures_.finder(fromUtf8(desktopLanguage(processEnvironment)));
    if (!loaded)
        return say(tr("Looking for pictures..."), false);
    // A finder that loaded as null gives no picture, and the not-found message follows.
    chosen_ = loaded->finder ? loaded->finder->find(Entry{word, word}) : std::nullopt;
    showPicture();
    // A found picture clears the message; otherwise the trimmed word is quoted in red.
    say(chosen_ ? QString()
                : tr("No picture found for \"%1\": try another word, or your own photo.")
                      .arg(word_->text().trimmed()),
        !chosen_);
}

void PlayersPage::chooseOwnPhoto()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("The child's picture"), QString(), pictureFileFilter());
    // An empty name means the dialog was cancelled, so the current picture stays.
    if (file.isEmpty())
        return;
    if (!isPicture(file))
        return say(tr("\"%1\" is no picture the game shows.").arg(file), true);
    // The path is stored in the file system's encoding as given by QFile::encodeName, so a name
    // with non-ASCII letters opens again later.
    chosen_ = FoundPicture{QFile::encodeName(file).toStdString(), tr("your own photo").toStdString(), {}};
    showPicture();
    say({}, false);
}

void PlayersPage::showPicture()
{
    // thumbnail keeps pictures by path and size, so showing the same chosen file again needs no
    // new decoding.
    picture_->setPixmap(chosen_ ? thumbnail(chosen_->file, pictureSide) : QPixmap());
    picture_->setText(chosen_ ? QString() : tr("No picture"));
    picture_->setAccessibleName(chosen_ ? tr("Picture: %1").arg(fromUtf8(chosen_->shown)) : tr("No picture"));
}

void PlayersPage::add()
{
    const QString name = name_->text().trimmed();
    // The name is checked against the children there now before any picture is asked for; on a
    // problem, focus goes back to the name field.
    if (const auto problem = playerNameProblem(name.toStdString(), playersOf(library_)); !problem.empty()) {
        name_->setFocus();
        return say(said(problem), true);
    }
    if (!chosen_)
        return say(tr("Choose a picture for the child first: type a word, or take your own photo."), true);
    // addPlayer can still refuse, and its own problem text is shown as it is.
    if (const auto problem = addPlayer(library_, name.toStdString(), chosen_->file); !problem.empty())
        return say(fromUtf8(problem), true);
    // After a successful add, the list is reread, the form is emptied and chosen_ is reset, so the
    // next child starts without a picture and with focus on the name.
    showPlayers();
    say(tr("%1 can choose themselves when the game starts.").arg(name), false);
    name_->clear();
    word_->clear();
    chosen_.reset();
    showPicture();
    name_->setFocus();
}

void PlayersPage::renameChosen()
{
    const auto player = chosenPlayer(library_, *players_);
    if (!player)
        return;
    bool accepted = false;
    // The dialog starts with the current name; the answer is trimmed and a cancelled dialog leaves
    // everything as it was.
    const QString name = QInputDialog::getText(this, tr("Rename the child"), tr("New name:"),
                                               QLineEdit::Normal, fromUtf8(player->name), &accepted)
                             .trimmed();
    if (!accepted)
        return;
    // renamePlayer decides whether the new name is allowed and returns the reason when it is not.
    if (const auto problem = renamePlayer(library_, *player, name.toStdString()); !problem.empty())
        return say(fromUtf8(problem), true);
    showPlayers();
    // player was copied before the rename, so %1 here is the old name, the one the results stay
    // under.
    say(tr("Results kept under the name %1 stay under it.").arg(fromUtf8(player->name)), false);
}

void PlayersPage::removeChosen()
{
    const auto player = chosenPlayer(library_, *players_);
    if (!player)
        return;
    // The name is copied before removal so the messages can still show it.
    const QString name = fromUtf8(player->name);
    // Cancel is the default button, so a stray Return never removes a child.
    if (QMessageBox::question(this, tr("Remove the child?"),
                              tr("Remove %1 from the game's first page? %1's results stay.").arg(name),
                              QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    if (const auto problem = removePlayer(library_, *player); !problem.empty())
        return say(fromUtf8(problem), true);
    showPlayers();
    say(tr("%1 is no longer on the game's first page.").arg(name), false);
}

void PlayersPage::say(const QString& message, bool problem)
{
    status_->setText(message);
    // An empty style sheet returns the label to the style's own colour after a problem.
    status_->setStyleSheet(problem ? QStringLiteral("color: #b00020") : QString());
}

} // namespace lumble
