#pragma once
// Short walks tried before the complete one: a win they find is found soon, and a position
// that has none should not wait long for it. A probe that fails is followed by shorter ones
// that try equally good moves in other orders, as a player would try another plan: one order
// often finds at once a win that another misses for millions of positions.
#include <optional>

#include "game/solver/solve.h"

namespace solver {

struct ProbesRun {
    // The positions and CPU time the probes took together.
    Answer spent;
    // The search's answer when the probes settle it: a win found, or a cancelled search.
    std::optional<Answer> answer;
};

ProbesRun RunProbes(const Position& position, const PlayRules& rules, const Limits& limits);

}  // namespace solver
