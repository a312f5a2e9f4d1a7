#pragma once
// Whether a table is sound: every card where the rules can have put it, and once only, and
// the counters in their ranges. A saved game is taken only when it is; tests and the tools
// that drive the game at random ask it too.
#include <string>

#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"

namespace engine {

// Empty when the table of the current variant is sound, else what is wrong. In Quatro a
// pair that was cleared has left the game, so a card may be missing but never twice.
std::string TableFault(const GameState& state, const SettingsRecord& settings);

}  // namespace engine
