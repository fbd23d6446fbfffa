#pragma once

#include "platform/folder_lister.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumble {

// The folder at the root of the word library that asks who is playing.
inline constexpr const char* playersFolderName = ".players";

// One child who may play: the name their picture file gives them, and the picture.
struct Player {
    std::string name;
    FolderEntry picture;

    bool operator==(const Player&) const = default;
};

// Whether a file name ends like a picture the game shows (PNG, JPEG, SVG, HEIC...), ignoring case.
bool isPictureFileName(const std::string& name);

// The players of the library at `library`, their names in the order of the
// word lists: each visible picture of .players whose name without its extension
// is one plain name. Of names equal but for case, the first listed counts. Nothing when
// there is no such folder or no such picture in it.
std::vector<Player> gatherPlayers(const FolderLister& lister, const std::filesystem::path& library);

// The word lists of `names` that `player` is shown: a list named "Practice NAME"
// for one of the players shows only when NAME plays. Without players, all of them.
std::vector<std::string> wordListsFor(const std::vector<std::string>& names,
                                      const std::vector<Player>& players,
                                      const std::optional<std::string>& player);

} // namespace lumble
