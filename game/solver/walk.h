#pragma once
// One depth-first walk over positions from a start, keeping the key of every position it has
// entered so that none is searched twice: its answer is exact unless a limit stops it first.
#include <cstdint>

#include "game/solver/search_moves.h"
#include "game/solver/solve.h"

namespace solver {

// A nonzero `reorder` tries equally good moves in an order of its own, the same for the same
// number.
Answer Walk(const Position& start, const PlayRules& rules, const Limits& limits, Reach reach,
            std::uint64_t reorder = 0);

}  // namespace solver
