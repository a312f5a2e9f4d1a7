#pragma once
// A 64-bit hash of a position, for maps that compare the positions themselves. Positions that
// can be won alike share it: piles without face-down cards are alike wherever they stand, and
// when the waste may be turned over without end, stock clicks lead round from one place in the
// stock to another and back.
#include <cstdint>

#include "game/solver/position.h"

namespace solver {

std::uint64_t KeyOf(const Position& position, const PlayRules& rules);

}  // namespace solver
