#pragma once
// What the log says of one kind of game: Klondike at one level and score mode, or Quatro.
#include <optional>
#include <vector>

#include "game/files/game_log.h"

namespace game {

// Every Klondike level with every score mode, then Quatro.
std::vector<GameKind> AllKinds();

struct GameStatistics {
    int played = 0;
    int won = 0;
    // Games of the last result in a row: positive for wins, negative for losses.
    int currentStreak = 0;
    int longestWinningStreak = 0;
    int longestLosingStreak = 0;
    // Of won games; nothing when none was won.
    std::optional<int> bestSeconds;
    std::optional<double> averageSeconds;
    std::optional<int> worstSeconds;
    std::optional<int> bestScore;
    // Vegas: every game's score added up, the money won or lost.
    int balance = 0;
    // Of the games on deals the solver proved winnable, how many were won.
    int winnablePlayed = 0;
    int winnableWon = 0;

    std::optional<double> wonShare() const;
    std::optional<double> winnableWonShare() const;
};

GameStatistics StatisticsOf(const std::vector<LoggedGame>& games, const GameKind& kind);

}  // namespace game
