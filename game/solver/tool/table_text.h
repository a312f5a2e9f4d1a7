#pragma once
// A Klondike table as text: the foundations, the stock and the waste, then each pile from its
// first card, face-down cards in brackets.
#include <string>

#include "game/engine/game_state.h"

namespace solvertool {

std::string TableText(const engine::GameState& state);

}  // namespace solvertool
