#pragma once
// The log of finished games, one line of comma-separated fields a game, as the statistics
// file keeps it and as it is exported: deal number, date and time, variant, level, score
// mode, result, seconds, score, the help the player had, and whether the deal was winnable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/settings_record.h"

namespace game {

// The rules a Klondike game was played by; Quatro has neither a level nor a score mode.
struct KlondikeRules {
    engine::Level level = engine::Level::Medium;
    engine::ScoreMode score = engine::ScoreMode::Normal;
    friend bool operator==(const KlondikeRules&, const KlondikeRules&) = default;
};
// Klondike by its rules, or Quatro.
using GameKind = std::optional<KlondikeRules>;

enum class Winnable { Yes, No, Unknown, Pending };

struct LoggedGame {
    std::uint32_t deal = 0;
    std::string finished;  // "YYYY-MM-DD HH:MM:SS", local time
    GameKind kind = KlondikeRules{};
    bool won = false;
    int seconds = 0;
    int score = 0;
    bool undo = false;
    bool hint = false;
    bool verdict = false;
    Winnable winnable = Winnable::Pending;

    bool helped() const { return undo || hint || verdict; }
    friend bool operator==(const LoggedGame&, const LoggedGame&) = default;
};

inline constexpr const char* kGameLogHeader =
    "deal,finished,variant,level,score mode,result,seconds,score,help,winnable";

// The words the log and the statistics use.
const char* LevelName(engine::Level level);
const char* ScoreModeName(engine::ScoreMode score);

std::string LogLine(const LoggedGame& game);
// Nothing for a line that is not one game's, the header included. A line a spreadsheet saved
// reads too: fields within quotes or spaces, its own way of writing the date, more fields.
std::optional<LoggedGame> GameOfLine(std::string_view line);
// The line with its verdict changed and every other byte as it was; nothing when it is no game's.
std::optional<std::string> WithVerdict(std::string_view line, Winnable winnable);
// One finished game, whatever its verdict: the lines of a log tell games apart by these.
bool SameGame(const LoggedGame& a, const LoggedGame& b);

// The games of the lines, in order; lines that are not a game's are left out.
std::vector<LoggedGame> GamesOfLines(const std::vector<std::string>& lines);
// The header, then one line a game.
std::vector<std::string> LinesOfGames(const std::vector<LoggedGame>& games);

}  // namespace game
