#pragma once
// The walk's path: the positions from the start to the one it stands on, each with the step
// that led into it, where its own steps lie and the safe moves played on arriving; and the
// line of moves read off it once a win is reached.
#include <cstddef>
#include <vector>

#include "game/solver/move.h"
#include "game/solver/position.h"
#include "game/solver/search_moves.h"

namespace solver {

// Its steps are steps[stepsBegin .. stepsEnd), the next to try at `next`; the safe moves
// played after `via` are forced[forcedBegin .. forcedEnd).
struct Frame {
    Position position;
    Step via;
    std::size_t stepsBegin = 0;
    std::size_t stepsEnd = 0;
    std::size_t next = 0;
    std::size_t forcedBegin = 0;
    std::size_t forcedEnd = 0;
};

// The moves from the start along `path` and into `last`, as a player makes them. The first
// frame, or `last` when the path is empty, is the start, reached by no step.
std::vector<Move> LineAlong(const std::vector<Frame>& path, const Frame& last, const std::vector<Move>& forced);

}  // namespace solver
