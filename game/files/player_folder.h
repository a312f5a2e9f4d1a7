#pragma once
// An installed game keeps each player's settings, high scores and playlist in the player's
// own folder, filled from the data installed beside the program; a game run from its build
// tree keeps working in the folder it is started in.
#include <filesystem>
#include <optional>

#include "game/files/startup_folder.h"

namespace game {

// Makes the player's folder and copies into it every installed file the player has no file
// of yet, matching names without regard to case, and, when the player has no playlist, one
// naming the copies of the installed songs. A file the player already has is never touched.
// False when the folder cannot be made or a file cannot be written.
bool fillPlayerFolder(const std::filesystem::path& installed, const std::filesystem::path& player);

// Makes the folder the installed game plays in current and returns it: the player's own,
// filled. When it cannot be made, filled or entered (no home, a read-only or full disk), the
// game plays from the installed data instead, says so once, and every save is refused with
// the same words. A copy cut short is finished at the next start.
StartupFolder enterPlayFolder(const std::filesystem::path& installed,
                              const std::optional<std::filesystem::path>& player);

}  // namespace game
