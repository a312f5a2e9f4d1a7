#pragma once
// A Quatro move made on the game's table with the clicks a player makes: a cell for a card
// placed or a Ten taken off, the two cells of a pair one after the other.
#include "game/engine/geometry.h"
#include "game/engine/table.h"
#include "game/solver/quatro/move.h"

namespace solver::quatro {

engine::TableSlot SlotOf(Cell cell);

// Clicks through the table's own gestures, as a player at the keyboard does (each click a
// step of the undo history); says whether the cards moved as the move says. A card marked for
// pairing is let go first. A place needs an empty cell and the others cards on their cells,
// or nothing is clicked; a pair whose first click marks nothing (a Ten leaves at once) stops
// there.
bool PlayOnTable(engine::Table& table, const Move& move);

}  // namespace solver::quatro
