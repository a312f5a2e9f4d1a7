/*
 * Boils a list of logged games down to the figures of one kind. StatisticsOf makes a single pass
 * in the order of the list, so the streaks are right only when it runs from the oldest game to the
 * newest. The shares are worked out on demand from the counts of that pass.
 */
#include "game/files/game_statistics.h"

#include <algorithm>

namespace game {

std::vector<GameKind> AllKinds() {
    std::vector<GameKind> kinds;
    for (const engine::Level level : {engine::Level::Easy, engine::Level::Medium, engine::Level::Hard}) {
        for (const engine::ScoreMode score :
             {engine::ScoreMode::Normal, engine::ScoreMode::Vegas, engine::ScoreMode::None}) {
            kinds.push_back(KlondikeRules{level, score});
        }
    }
    kinds.push_back(std::nullopt);
    return kinds;
}

std::optional<double> GameStatistics::wonShare() const {
    // Without a game there is no share; dividing by zero here would give NaN, which is not the
    // same as 0 %.
    if (played == 0) return std::nullopt;
    return static_cast<double>(won) / played;
}

std::optional<double> GameStatistics::winnableWonShare() const {
    if (winnablePlayed == 0) return std::nullopt;
    return static_cast<double>(winnableWon) / winnablePlayed;
}

GameStatistics StatisticsOf(const std::vector<LoggedGame>& games, const GameKind& kind) {
    GameStatistics statistics;
    long wonSeconds = 0;
    const bool scored = kind && kind->score != engine::ScoreMode::None;
    const bool vegas = kind && kind->score == engine::ScoreMode::Vegas;
    for (const LoggedGame& game : games) {
        // An empty kind equals only another empty one, so this test picks out Quatro's games as
        // well.
        if (game.kind != kind) continue;
        ++statistics.played;
        if (vegas) statistics.balance += game.score;
        // The first game stands in for the missing best: were 0 used, a list of negative scores
        // would show 0. Lost games count too.
        if (scored) statistics.bestScore = std::max(statistics.bestScore.value_or(game.score), game.score);
        if (game.winnable == Winnable::Yes) {
            ++statistics.winnablePlayed;
            statistics.winnableWon += game.won ? 1 : 0;
        }
        int& streak = statistics.currentStreak;
        if (game.won) {
            // The sign flips at once when the result changes: win, win, loss, loss, win gives 1,
            // 2, -1, -2, 1.
            streak = streak > 0 ? streak + 1 : 1;
            statistics.longestWinningStreak = std::max(statistics.longestWinningStreak, streak);
            ++statistics.won;
            wonSeconds += game.seconds;
            statistics.bestSeconds = std::min(statistics.bestSeconds.value_or(game.seconds), game.seconds);
            statistics.worstSeconds = std::max(statistics.worstSeconds.value_or(game.seconds), game.seconds);
        } else {
            streak = streak < 0 ? streak - 1 : -1;
            statistics.longestLosingStreak = std::max(statistics.longestLosingStreak, -streak);
        }
    }
    if (statistics.won > 0) statistics.averageSeconds = static_cast<double>(wonSeconds) / statistics.won;
    return statistics;
}

}  // namespace game
