/*
 * Carries out a solver move as clicks on the engine's table. `PlayOnTable` checks the cells,
 * clicks them, and then judges success by comparing the position before and after, since a click
 * may be refused.
 */
#include "game/solver/quatro/table_moves.h"

#include "game/engine/quatro.h"
#include "game/solver/quatro/position.h"

namespace solver::quatro {

namespace {

bool inGrid(Cell cell) {
    return cell.column >= 0 && cell.column < kGridSize && cell.row >= 0 && cell.row < kGridSize;
}

// The cell must be inside the grid; callers check `inGrid` first.
bool holdsCard(const engine::GameState& state, Cell cell) {
    return !engine::isEmptyCell(engine::GridCell(state, cell.column, cell.row));
}

// The grid or the card in hand changed: a refused click on an empty cell ends the pairing,
// yet moves no card.
bool cardsMoved(const Position& before, const engine::GameState& after) {
    const Position now = PositionOf(after);
    return now.grid != before.grid || now.inHand != before.inHand;
}

}  // namespace

engine::TableSlot SlotOf(Cell cell) {
    return {cell.column + engine::kGridFirstColumn, cell.row};
}

bool PlayOnTable(engine::Table& table, const Move& move) {
    if (!inGrid(move.first) || (move.kind == MoveKind::Pair && !inGrid(move.second))) return false;
    // Otherwise the first click would meet a pairing already begun.
    if (table.pickPending()) table.KeyDropPick();
    const engine::GameState& state = table.state();
    const bool wantsCard = move.kind != MoveKind::Place;
    if (holdsCard(state, move.first) != wantsCard) return false;
    if (move.kind == MoveKind::Pair && !holdsCard(state, move.second)) return false;
    const Position before = PositionOf(state);
    table.KeyClick(SlotOf(move.first));
    if (move.kind == MoveKind::Pair) {
        // False here does not mean an unchanged table: the first click may have taken a Ten off.
        if (!table.pickPending()) return false;
        table.KeyClick(SlotOf(move.second));
    }
    return cardsMoved(before, table.state());
}

}  // namespace solver::quatro
