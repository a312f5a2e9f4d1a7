#pragma once
// The moves the search tries at a position, most promising first, and of moves that lead to
// positions alike (the same cards on the same classes of cells, grid_cells.h) only the first.
#include <vector>

#include "game/solver/quatro/position.h"

namespace solver::quatro {

// Appends them to `moves`.
void AddSearchMoves(const Position& position, std::vector<Move>& moves);

}  // namespace solver::quatro
