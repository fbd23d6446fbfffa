/*
 * Keeps the children's pictures in the library's .players folder: it lists the players, checks a
 * new name against them, and adds, renames or removes one picture. Each change reaches .players by
 * opening the library first and then the folder inside it, and ends by flushing it. Any failure
 * comes back as one sentence that ends with the system's text for errno, and a picture is added
 * under a hidden name and then renamed into place without replacing anything.
 */
#include "editor/player_pictures.h"

#include "disk/disk_folder_lister.h"
#include "disk/open_folder.h"
#include "editor/in_quotes.h"
#include "text/plain_name.h"
#include "text/translatable.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumble {

namespace {

// Readable by every account that plays on this machine.
constexpr mode_t playersFolderMode = 0755;

// Lowers ASCII letters only, byte by byte: ".PNG" becomes ".png" while any other byte is kept.
std::string lowerExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

std::string failed(const std::string& what)
{
    // Reads errno when called, so it must come straight after the step that failed, before
    // anything else can change errno.
    return what + ": " + std::strerror(errno) + ".";
}

std::string fileNameOf(const Player& player)
{
    return player.picture.path.filename().string();
}

// The picture's extension, the one the game reads it by.
std::string extensionOf(const Player& player)
{
    const std::string file = fileNameOf(player);
    // The result includes the dot: "Ada.png" gives ".png".
    return file.substr(file.rfind('.'));
}

// The library's .players, never through a link.
std::optional<OpenFolder> openPlayers(const std::filesystem::path& library)
{
    // The library is opened first and .players within it, so the folder is not reached through a
    // path of its own.
    const auto root = OpenFolder::open(library);
    return root ? root->folder(playersFolderName) : std::nullopt;
}

std::vector<Player> othersThan(std::vector<Player> players, const Player& player)
{
    // Removes every element equal to `player`, as Player's == decides.
    std::erase(players, player);
    return players;
}

} // namespace

std::vector<Player> playersOf(const std::filesystem::path& library)
{
    return gatherPlayers(DiskFolderLister{}, library);
}

Sentence playerNameProblem(const std::string& name, const std::vector<Player>& players)
{
    if (name.empty())
        return {QT_TRANSLATE_NOOP("lumble::Sentence", "A child needs a name."), {}};
    // A leading dot would hide the picture, and a space at either end is refused here too.
    if (!isPlainName(name) || name.front() == '.' || name.front() == ' ' || name.back() == ' ')
        return {QT_TRANSLATE_NOOP(
                    "lumble::Sentence",
                    "%1 cannot be a name: no \"/\", no leading dot or space, no control character."),
                {inQuotes(name)}};
    // "ada" is taken when a child "Ada" exists.
    const bool taken = std::any_of(players.begin(), players.end(), [&name](const Player& player) {
        return equalsIgnoringCase(player.name, name);
    });
    if (taken)
        return {QT_TRANSLATE_NOOP("lumble::Sentence", "There is already a child called %1."),
                {inQuotes(name)}};
    return {};
}

std::string addPlayer(const std::filesystem::path& library, const std::string& name,
                      const std::filesystem::path& picture)
{
    // The name is checked against the children found in the library now, in the English wording of
    // its sentence.
    if (auto problem = playerNameProblem(name, playersOf(library)).english(); !problem.empty())
        return problem;
    const std::string extension = lowerExtension(picture);
    const std::string fileName = name + extension;
    // The name and extension are checked together, since the game reads the file by its extension.
    if (!isPictureFileName(fileName))
        return "The game cannot show \"" + picture.filename().string() + "\" as a picture.";
    const auto root = OpenFolder::open(library);
    if (!root)
        return failed("Cannot open the library");
    // Asked for with mode 0755, so every account that plays can read it.
    const auto players = root->madeFolder(playersFolderName, playersFolderMode);
    if (!players)
        return failed("Cannot make the folder of the children's pictures");
    const auto from = OpenFolder::open(picture.parent_path());
    // "Ada" with a ".png" is copied as ".Ada.png.new", whose leading dot keeps the game from
    // reading a half-written picture.
    const std::string hidden = "." + fileName + ".new";
    if (!from || !players->copyFile(*from, picture.filename().string(), hidden)) {
        // The message is built before removeAll, which could change errno.
        const std::string problem = failed("Cannot copy the picture");
        players->removeAll(hidden);
        return problem;
    }
    // Fails rather than replaces when a file of that name appeared after the check above; the
    // hidden copy is then removed.
    if (!players->renameFree(hidden, fileName)) {
        const std::string problem = failed("Cannot add " + name);
        players->removeAll(hidden);
        return problem;
    }
    return players->flush() ? std::string() : failed("Cannot save the children's pictures");
}

std::string renamePlayer(const std::filesystem::path& library, const Player& player,
                         const std::string& newName)
{
    const auto all = playersOf(library);
    // Answers empty before any check when nothing changes.
    if (newName == player.name)
        return {};
    // Only the case changes: the same child, and the file may take the new name.
    const bool sameChild = equalsIgnoringCase(newName, player.name);
    // For a change of case only, the child is left out of the comparison, or "ada" to "Ada" would
    // clash with itself.
    if (auto problem = playerNameProblem(newName, sameChild ? othersThan(all, player) : all).english();
        !problem.empty())
        return problem;
    const auto players = openPlayers(library);
    if (!players)
        return failed("Cannot open the folder of the children's pictures");
    // The picture keeps its own extension under the new name.
    if (!players->renameFree(fileNameOf(player), newName + extensionOf(player)))
        return failed("Cannot rename " + player.name);
    return players->flush() ? std::string() : failed("Cannot save the children's pictures");
}

std::string removePlayer(const std::filesystem::path& library, const Player& player)
{
    const auto players = openPlayers(library);
    // Either failure, opening or removing, gives the same sentence.
    if (!players || !players->removeAll(fileNameOf(player)))
        return failed("Cannot remove " + player.name);
    return players->flush() ? std::string() : failed("Cannot save the children's pictures");
}

} // namespace lumble
