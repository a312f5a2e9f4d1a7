#pragma once
// The table as text, for vadi-solve, the game's state dump and test failures; cards read as in
// card_text.h. Klondike: the foundations, the stock, the waste bottom to top, then each pile
// from its first card.
#include <string>

#include "game/engine/game_state.h"

namespace engine {

enum class TableTextDetail {
    // The stock by its size, as a player sees it; face-down pile cards show all the same.
    Play,
    // Also the stock's cards, the next to turn last, and the pick: every card can be found.
    Everything,
};

std::string KlondikeTableText(const GameState& state, TableTextDetail detail);
// The Quatro grid row by row, the card in hand and the counters.
std::string QuatroTableText(const GameState& state);

}  // namespace engine
