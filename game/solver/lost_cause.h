#pragma once
// A quick proof that a position cannot be won, on a looser game: each card is asked only
// whether it could ever reach its foundation if every other card were as free as it could
// be, ignoring that two cards may want the same place. A card that could not is lost, and so
// is the game; a card buried under its own predecessor and both cards it could go onto is
// the usual case.
#include "game/solver/position.h"

namespace solver {

bool CannotBeWon(const Position& position);

}  // namespace solver
