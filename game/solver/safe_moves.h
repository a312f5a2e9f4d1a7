#pragma once
// The moves the search makes without trying any other first, because they never spoil a win:
// a face-down top card turns up, and a card that nothing left in play needs to go onto goes
// to its foundation.
#include <vector>

#include "game/solver/move.h"
#include "game/solver/play_rules.h"
#include "game/solver/position.h"

namespace solver {

// Turning one card without a limit, every stock card can be had at any time.
bool TalonAlwaysReachable(const Position& position, const PlayRules& rules);

// The card can go up now, and no card left in play will need to go onto it.
bool SafeToFoundation(const Position& position, engine::CardCode card);

// Each move made is added to `played`.
void TurnFaceDownTops(Position& position, const PlayRules& rules, std::vector<Move>& played);
// Pile tops, and stock cards when the stock can always be reached, until none is left to go.
void PlaySafeCards(Position& position, const PlayRules& rules, bool talonAlwaysReachable, std::vector<Move>& played);

}  // namespace solver
