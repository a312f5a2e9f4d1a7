#pragma once
// Questions about the piles that the rules ask in many places.
#include <optional>

#include "game/engine/game_state.h"

namespace engine {

// Number of cards in a tableau pile (cells fill from 0 without gaps).
int PileSize(const GameState& state, int pile);

// A pick comes from the waste exactly when the top waste card is the picked card.
bool PickFromWaste(const GameState& state);

// The cell under `row` in `pile` holds a face-down card (false for row 0).
bool CardUnderIsFaceDown(const GameState& state, int pile, int row);

// The foundation whose top card is the picked card's predecessor, or an empty one for an Ace.
bool FoundationTakes(const GameState& state, int foundation, CardCode card);
// Where a second click on a picked card sends it: the foundation holding its predecessor, or
// for an Ace the first empty one; nothing when no foundation takes it.
std::optional<int> FoundationForSecondClick(const GameState& state, CardCode card);

// All four foundations hold a King.
bool AllFoundationsComplete(const GameState& state);

}  // namespace engine
