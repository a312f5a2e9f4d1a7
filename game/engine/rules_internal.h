#pragma once
// Steps shared by the rule files; not part of the engine's interface.
#include <cstdint>

#include "game/engine/game_context.h"
#include "game/engine/scoring.h"

namespace engine::rules::detail {

// Every tenth tick of the clock costs points.
inline constexpr std::int32_t kTicksPerPenalty = 10;
inline constexpr std::int32_t kPenaltyPoints = 2;

inline void Illegal(TableSurface& surface) {
    surface.cardSound();
}

void ShowScore(const GameState& state, GameStatus& status);
void ShowTime(const GameState& state, GameStatus& status);

// Adds the points of a kind of move in the active score mode and shows the score.
void AddPoints(GameContext game, MoveKind kind);

// Charges or counts a click on the empty stock that asks for a redeal; false when the redeal
// is refused (silently) because Vegas passes are used up.
bool ApplyRedealRule(GameContext game);

// Adds without running past the ends of the 32-bit counters.
std::int32_t SaturatingAdd(std::int32_t value, std::int32_t delta);

void ClearPick(GameState& state);

}  // namespace engine::rules::detail
