/*
 * Keeps the score, pass count and pick state that several rule files change, and sends new values
 * to the status display. Score changes go through SaturatingAdd before they are shown.
 */
#include "game/engine/rules_internal.h"

#include <limits>
#include <string>

namespace engine::rules::detail {

std::int32_t SaturatingAdd(std::int32_t value, std::int32_t delta) {
    // The sum is formed in 64 bits, where two 32-bit values cannot overflow, and then clamped: the
    // highest value plus 5 stays the highest value.
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

void ShowScore(const GameState& state, GameStatus& status) {
    status.showScore(std::to_string(state.Score));
}
void ShowTime(const GameState& state, GameStatus& status) {
    status.showTime(std::to_string(state.ElapsedSeconds));
}

void AddPoints(GameContext game, MoveKind kind) {
    game.state.Score = SaturatingAdd(game.state.Score, PointsFor(kind, scoreModeOf(game.settings)));
    ShowScore(game.state, game.status);
}

bool ApplyRedealRule(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    if (normalChecked(settings)) state.Score = SaturatingAdd(state.Score, -RedealCost(levelOf(settings)));
    // Counted before the check below, so the click that raises the count from 2 to 3 is itself
    // refused.
    if (vegasChecked(settings)) state.VegasPasses = SaturatingAdd(state.VegasPasses, 1);
    ShowScore(state, status);
    return TurnOverAllowed(state.VegasPasses);
}

void ClearPick(GameState& state) {
    state.SelectState = 0;
    state.RunSelected = 0;
    state.HardMoveAllowed = HardMoveAllowed::No;
}

}  // namespace engine::rules::detail
