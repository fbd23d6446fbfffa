/*
 * Gathers players from the pictures in the library's players folder and hides other players'
 * practice lists. Each picture with a plain, unused name becomes a player named after its file,
 * and the players are sorted by NameOrder. wordListsFor then filters list names against these
 * players and the one playing.
 */
#include "library/players.h"

#include "library/folder_item_list.h"
#include "text/name_order.h"
#include "text/plain_name.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lumble {

namespace {

// The formats the game's picture readers show.
constexpr std::array<std::string_view, 13> pictureExtensions{
    "png", "jpg", "jpeg", "gif", "bmp", "webp", "tif", "tiff", "svg", "svgz", "heic", "heif", "avif"};

constexpr std::string_view practicePrefix = "Practice ";

// The player's name: the file's name without its last extension.
std::string nameOfPicture(const std::string& fileName)
{
    // isPictureFileName has already required a dot, so only the last extension is dropped.
    return fileName.substr(0, fileName.rfind('.'));
}

bool isPlayer(const std::vector<Player>& players, std::string_view name)
{
    return std::any_of(players.begin(), players.end(),
                       [name](const Player& player) { return equalsIgnoringCase(player.name, name); });
}

} // namespace

bool isPictureFileName(const std::string& name)
{
    const auto dot = name.rfind('.');
    // A name without a dot is no picture; otherwise the extension after the last dot, through
    // caseFoldKey, must be in the table.
    if (dot == std::string::npos)
        return false;
    const std::string extension = caseFoldKey(std::string_view(name).substr(dot + 1));
    return std::find(pictureExtensions.begin(), pictureExtensions.end(), extension) !=
           pictureExtensions.end();
}

std::vector<Player> gatherPlayers(const FolderLister& lister, const std::filesystem::path& library)
{
    std::vector<Player> players;
    for (auto& entry : lister.list(library / playersFolderName).entries) {
        if (!passesVisibilityRule(entry) || !isPictureFileName(entry.name))
            continue;
        std::string name = nameOfPicture(entry.name);
        // A second picture of a name already taken, compared ignoring case, is skipped, so the
        // earlier one in listing order stays.
        if (!isPlainName(name) || isPlayer(players, name))
            continue;
        players.push_back({std::move(name), std::move(entry)});
    }
    // By the names themselves, not their files': "Anna" before "Anna-Lena" whatever follows each.
    const NameOrder order;
    // The sort is stable, so names NameOrder does not separate keep their listing order.
    std::stable_sort(players.begin(), players.end(),
                     [&order](const Player& a, const Player& b) { return order.before(a.name, b.name); });
    return players;
}

std::vector<std::string> wordListsFor(const std::vector<std::string>& names,
                                      const std::vector<Player>& players,
                                      const std::optional<std::string>& player)
{
    std::vector<std::string> shown;
    for (const auto& name : names) {
        // The prefix must match exactly, case included.
        const bool practice = name.starts_with(practicePrefix);
        const std::string_view whose = std::string_view(name).substr(practice ? practicePrefix.size() : 0);
        // A list "Practice Anna" is hidden when Anna is a player other than the one playing, and
        // from everyone while no player is chosen; a practice list naming no player is shown to
        // all.
        if (practice && isPlayer(players, whose) && !(player && equalsIgnoringCase(*player, whose)))
            continue;
        shown.push_back(name);
    }
    return shown;
}

} // namespace lumble
