#pragma once
// "Statistics.csv": the log of finished games in the player's folder. It only grows: a game
// that ends adds its line at the end, and a verdict changes the word of its own line, so no
// line once written is lost or altered by a failed read, a bound, or a line the game cannot
// read (a spreadsheet's, a damaged one): every other byte stays as it was. The callers hold
// the folder's lock around a change (see StatisticsLog).
#include <optional>
#include <string>
#include <vector>

#include "game/files/game_log.h"

namespace game {

inline constexpr const char* kGameLogFileName = "Statistics.csv";

// The newest games of a log: those of its last 24 MiB, and at most the newest 300,000 of them,
// more than twenty years of the keenest play. None without a file; nothing when the file is
// there but cannot be read whole as far as that, which must then never be written over.
std::optional<std::vector<LoggedGame>> ReadGameLog(const std::string& path);

// The games' lines added at the end of the log, made with its header when new. False when
// they could not be added; the file is then as it was.
bool AppendToGameLog(const std::string& path, const std::vector<LoggedGame>& games);

// The verdict of `game`'s line, the newest one still pending, set to `winnable`; true also
// when the log holds no such line. False when the log cannot be read whole, or is larger
// than 64 MiB, or cannot be written; it then stays as it was.
bool JudgeInGameLog(const std::string& path, const LoggedGame& game, Winnable winnable);

// The log emptied to its header.
bool EmptyGameLog(const std::string& path);

}  // namespace game
