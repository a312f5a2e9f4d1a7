#pragma once
// "Highscore.ini": the high-score table as plain text lines. Read at start-up; written only
// when a name is confirmed, so a new table lives only in memory until then. Several games
// may share the file: a save merges into what the file holds by then.
#include "game/files/high_score_table.h"
#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kHighScoreFileName = "Highscore.ini";

// The table from the file in the start folder; the default table when there is no file or
// it cannot be read. Only the first 64 KiB are read, so the lines past them are not kept
// (a real table is a few hundred bytes). Writes nothing.
HighScoreTable LoadHighScores(const StartupFolder& folder);

// Under the folder's lock, takes the table as the file holds it now (the defaults without a
// file), applies the confirmation to it and writes every line, each followed by CR LF; the
// table in memory then becomes that table, with what other games saved meanwhile. A failed
// write leaves the old file whole and says so; the table in memory keeps its lines.
bool SaveHighScores(HighScoreTable& table, const std::optional<NameConfirmation>& confirmation,
                    const StartupFolder& folder);

}  // namespace game
