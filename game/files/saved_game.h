#pragma once
// "Game.sav": the game in progress, so that it resumes after a restart or a crash. A journal:
// the whole game at its start, then one record per gesture that changed it; each record says
// only what changed, so a save costs about one table whatever the length of the game. All
// numbers are little-endian.
//
//   File      offset size
//             0      8    "VADIGAME"
//             8      2    format version, 1
//             10     ...  records, to the end
//   Record    0      1    kind: 1 whole game, 2 change
//             1      4    payload length n
//             5      n    payload
//             5+n    4    CRC-32 of the payload
//   Whole     0      274  the options the game is played by (the settings record)
//             274    1    1 once the game has had its first move
//             275    4    seconds played since then
//             279    2    Undo steps u, at most the history's bound
//             281    2    Redo steps r
//             283    ...  u tables, oldest first; r tables, the earliest Undo first; the table now
//   Change    0      1    1 once the game has had its first move
//             1      4    seconds played since then
//             5      2    Undo steps of the record before that the bound dropped, its oldest
//             7      2    Undo steps kept of the rest
//             9      2    Undo steps added, a
//             11     2    Redo steps kept of the record before
//             13     2    Redo steps added, b
//             15     ...  a tables, b tables, the table now
//   Table     the cards and counters, kTableBytes each (saved_table.h)
//
// A record cut short at the end is a save the game was killed in: the one before counts. Any
// other fault makes the file damaged.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"

namespace game {

inline constexpr const char* kSavedGameFileName = "Game.sav";
inline constexpr std::uint16_t kSavedGameVersion = 1;

struct SavedGame {
    engine::SettingsRecord settings;
    // The statistics' view: whether the game counts yet, and its time of play so far.
    bool played = false;
    std::uint32_t secondsPlayed = 0;
    std::deque<engine::GameState> undo;
    std::deque<engine::GameState> redo;
    engine::GameState now;
};

// What changed since the record before: the steps kept are the oldest of the earlier ones
// that the bound did not drop.
struct SavedGameChange {
    bool played = false;
    std::uint32_t secondsPlayed = 0;
    std::size_t undoDropped = 0;
    std::size_t undoKept = 0;
    std::vector<engine::GameState> undoAdded;
    std::size_t redoKept = 0;
    std::vector<engine::GameState> redoAdded;
    engine::GameState now;
};

// The start of a file: its header and the whole game.
std::vector<std::uint8_t> SavedGameStart(const SavedGame& game);
std::vector<std::uint8_t> SavedGameRecord(const SavedGameChange& change);

enum class SavedGameFault { Damaged, Newer };

// The game as its last whole record leaves it.
std::variant<SavedGame, SavedGameFault> ReadSavedGame(std::span<const std::uint8_t> bytes);

}  // namespace game
