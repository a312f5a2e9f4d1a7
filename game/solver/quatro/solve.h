#pragma once
// Whether a Quatro position can be won, seeing the stock, and a line that wins. The search
// is a depth-first walk over positions that keeps every position it has finished with, whole,
// so its answer is exact unless a limit stops it first. Every move takes a card from the
// stock or off the grid, so no walk comes back to a position it is on.
#include <cstdint>
#include <vector>

#include "game/solver/quatro/move.h"
#include "game/solver/quatro/position.h"
#include "game/solver/solve.h"

namespace solver::quatro {

// A fresh deal is decided within these for all but about one in two thousand (solver_bench
// --set quatro). Half the memory at most holds the positions seen; the path is short.
inline constexpr Limits kDefaultLimits{.cpuSeconds = 1.0, .memoryBytes = std::size_t{64} << 20};

struct Answer {
    Verdict verdict = Verdict::Unknown;
    // Winnable: the moves from the position to the win, as a player makes them.
    std::vector<Move> line;
    std::uint64_t positions = 0;  // positions searched
    double cpuSeconds = 0.0;
};

Answer Solve(const Position& position, const Limits& limits = kDefaultLimits);

}  // namespace solver::quatro
