#pragma once
// Quick proofs that a position cannot be won, for the search to stop early; where none holds,
// the search goes on. Each asks only what any winning play must do:
//  - until the grid is full again no card leaves it, so the face cards turning before then
//    must find free cells of their own (while pairing, cells whose card could leave now);
//  - the cards that never leave pile up and the others leave only in pairs and Tens, so no
//    card may find the grid full even with every pair their values allow gone;
//  - a number card on a face card's cell must leave before that cell is needed, which takes a
//    pairing and a partner of its own: one on the grid or one still to come, in time.
#include "game/solver/quatro/position.h"

namespace solver::quatro {

bool CannotBeWon(const Position& position);

}  // namespace solver::quatro
