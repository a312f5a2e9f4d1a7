#pragma once
// Steps shared by the rule files; not part of the engine's interface.
#include "game/engine/game_state.h"
#include "game/engine/scoring.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"

namespace engine::detail {

// Every tenth tick of the clock costs points.
inline constexpr std::int32_t kTicksPerPenalty = 10;
inline constexpr std::int32_t kPenaltyPoints = 2;

inline void Illegal(TableEvents& events) {
    events.cardSound();
}

void ShowScore(const GameState& state, TableEvents& events);
void ShowTime(const GameState& state, TableEvents& events);

// Adds the points of a kind of move in the active score mode and shows the score.
void AddPoints(GameState& state, const SettingsRecord& settings, TableEvents& events, MoveKind kind);

// Charges or counts a click on the empty stock that asks for a redeal; false when the redeal
// is refused (silently) because Vegas passes are used up.
bool ApplyRedealRule(GameState& state, const SettingsRecord& settings, TableEvents& events);

// Adds without running past the ends of the 32-bit counters.
std::int32_t SaturatingAdd(std::int32_t value, std::int32_t delta);

void ClearPick(GameState& state);

}  // namespace engine::detail
