#pragma once
// An installed viewer started from its menu entry, without a file, starts where the
// player's card sets are, not in the home folder: the player's own data folder, which the
// game makes and fills at its first start, or, before that, the installed data. The viewer
// never makes or fills the player's folder itself: that is the game's.
#include <filesystem>
#include <optional>

namespace viewer {

// Makes the first of `player` and `installed` that can be entered the current folder;
// false, with the current folder as it was, when neither can.
bool enterStartFolder(const std::filesystem::path& installed, const std::optional<std::filesystem::path>& player);

}  // namespace viewer
