#pragma once
// A hint in words, for the status bar and a screen reader: "Move the Nine of spades onto the
// Ten of hearts."
#include <string>

#include "game/engine/game_state.h"
#include "game/solver/move.h"

namespace game {

std::string HintWords(const engine::GameState& state, const solver::Move& move);

}  // namespace game
