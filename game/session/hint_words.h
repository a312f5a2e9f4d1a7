#pragma once
// A hint in words, for the status bar and a screen reader: "Move the Nine of spades onto the
// Ten of hearts.", "Place the Queen of clubs in row 1, column 2."
#include <string>

#include "game/engine/game_state.h"
#include "game/session/position_question.h"

namespace game {

std::string HintWords(const engine::GameState& state, const HelpMove& move);

}  // namespace game
