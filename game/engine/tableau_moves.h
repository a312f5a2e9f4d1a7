#pragma once
// Klondike clicks on the tableau piles; not part of the engine's interface.
#include "game/engine/game_context.h"

namespace engine::rules::detail {

// Turns a face-down top card, or picks a card or a run.
void FirstTableauClick(GameContext game, int pile, int clickRow);
// Moves the pick onto this pile, or refuses.
void SecondTableauClick(GameContext game, int pile, int clickRow);

// The picked card still lies where the pick says: on top of the waste, or in its tableau
// cell, a single card uncovered.
bool PickInPlace(const GameState& state);

// Turns the card under the picked tableau card face up when it is face down; true when it did.
bool TurnCardUnderSource(GameState& state);

// Repaints the source pile from the first cell the move changed.
void RepaintSourcePile(const GameState& state, TableSurface& surface, bool cardUnderTurned);

}  // namespace engine::rules::detail
