#pragma once
// "Highscore.ini": the high-score table as plain text lines. Read once at start-up; written
// only when a name is confirmed, so a new table lives only in memory until then.
#include "game/files/high_score_table.h"
#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kHighScoreFileName = "Highscore.ini";

// The table from the file in the start folder; the default table when there is no file or
// it cannot be read. Only the first 64 KiB are read, so the lines past them are not kept
// (a real table is a few hundred bytes). Writes nothing.
HighScoreTable LoadHighScores(const StartupFolder& folder);

// Replaces the file with every line of the table, each followed by CR LF. A failed write
// leaves the old file whole and says so; the table in memory keeps its lines.
bool SaveHighScores(const HighScoreTable& table, const StartupFolder& folder);

}  // namespace game
