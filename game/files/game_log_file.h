#pragma once
// "Statistics.csv": the log of finished games in the player's folder. A game that ends adds
// its line under the folder's lock to what the file holds by then, so games that share the
// folder keep each other's lines; every save replaces the file whole, so a crash at any
// moment leaves the old file or the new one. A damaged file keeps every line that is a game's.
#include <functional>
#include <vector>

#include "game/files/game_log.h"
#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kGameLogFileName = "Statistics.csv";

// The games of the file, none when there is none or it cannot be read. Only the first 16 MiB
// and 200,000 lines are read: many years of play.
std::vector<LoggedGame> LoadGameLog(const StartupFolder& folder);

// Under the folder's lock: the games the file holds now, changed by `change`, written back.
// The games as written, or nothing when the save failed (the old file stays).
std::optional<std::vector<LoggedGame>> ChangeGameLog(const StartupFolder& folder,
                                                     const std::function<void(std::vector<LoggedGame>&)>& change);

}  // namespace game
