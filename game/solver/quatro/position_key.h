#pragma once
// A position of one search packed whole into 64 bits: the cards on each class of
// interchangeable cells (grid_cells.h) as a sorted list of values, the number of cards still
// to come and whether cards are being paired. In one search the stock is the same for every
// position, so the number to come says which cards they are. Two positions share a key only
// when they differ by which cell of a class holds which card and by the suits on the grid,
// which no rule reads: the key is the position, not a digest of it.
#include <cstdint>

#include "game/solver/quatro/position.h"

namespace solver::quatro {

std::uint64_t KeyOf(const Position& position);

}  // namespace solver::quatro
