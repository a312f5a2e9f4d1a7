#pragma once
// Which pile cell a tableau click hits: a click on the visible strip of a covered card hits
// that card, a click below a pile's last card hits the last card.
#include "game/engine/game_state.h"

namespace engine {

int TargetRowFor(const GameState& state, int pile, int clickRow);
// Nothing covers the card in this cell (the next cell is empty, or it is the last cell).
bool IsTopCell(const GameState& state, int pile, int row);
bool IsEmptyPileHit(const GameState& state, int pile, int row);

}  // namespace engine
