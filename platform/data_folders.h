#pragma once
// Where an installed copy of the programs finds its data, and where each player's own data
// lives. A program run from its build tree has no installed data and keeps to the folder it
// is started in.
#include <filesystem>
#include <optional>

namespace platform {

// The installed data folder, `relativeDataFolder` from the program's folder (for example
// "../share/vadi95"); none when it holds no first settings, as in a build tree.
std::optional<std::filesystem::path> installedDataFolder(const std::filesystem::path& programFolder,
                                                         const std::filesystem::path& relativeDataFolder);

// $XDG_DATA_HOME/vadi95, or ~/.local/share/vadi95 when that is unset, empty or relative;
// none without either.
std::optional<std::filesystem::path> playerDataFolder(const char* xdgDataHome, const char* home);

}  // namespace platform
