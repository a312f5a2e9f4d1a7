/*
 * Resolves a click row to a pile cell by walking back over empty cells.
 */
#include "game/engine/klondike_hit_test.h"

#include <algorithm>

namespace engine {

// Row 9 on a five-card pile gives 4; an empty pile gives 0.
int TargetRowFor(const GameState& state, int pile, int clickRow) {
    int row = std::clamp(clickRow, 0, kPileCells - 1);
    while (row > 0 && isEmptyCell(state.Tableau[pile][row])) --row;
    return row;
}

bool IsTopCell(const GameState& state, int pile, int row) {
    // Testing the last cell first keeps row + 1 inside the pile.
    return row == kPileCells - 1 || isEmptyCell(state.Tableau[pile][row + 1]);
}

bool IsEmptyPileHit(const GameState& state, int pile, int row) {
    return row == 0 && isEmptyCell(state.Tableau[pile][0]);
}

}  // namespace engine
