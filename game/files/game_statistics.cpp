#include "game/files/game_statistics.h"

#include <algorithm>

namespace game {

GameKind KindOf(const LoggedGame& game) {
    return {game.variant, game.level, game.scoring};
}

std::vector<GameKind> AllKinds() {
    std::vector<GameKind> kinds;
    for (const LoggedLevel level : {LoggedLevel::Easy, LoggedLevel::Medium, LoggedLevel::Hard}) {
        for (const LoggedScoring scoring : {LoggedScoring::Normal, LoggedScoring::Vegas, LoggedScoring::Plain}) {
            kinds.push_back({LoggedVariant::Klondike, level, scoring});
        }
    }
    kinds.push_back({LoggedVariant::Quatro, LoggedLevel::None, LoggedScoring::None});
    return kinds;
}

std::optional<double> GameStatistics::wonShare() const {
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
    const bool scored = kind.scoring == LoggedScoring::Normal || kind.scoring == LoggedScoring::Vegas;
    for (const LoggedGame& game : games) {
        if (!(KindOf(game) == kind)) continue;
        ++statistics.played;
        if (kind.scoring == LoggedScoring::Vegas) statistics.balance += game.score;
        if (scored) statistics.bestScore = std::max(statistics.bestScore.value_or(game.score), game.score);
        if (game.winnable == Winnable::Yes) {
            ++statistics.winnablePlayed;
            statistics.winnableWon += game.won ? 1 : 0;
        }
        int& streak = statistics.currentStreak;
        if (game.won) {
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
