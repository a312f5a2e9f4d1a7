#pragma once
// What the mouse does to the game, apart from drawing. The Table checks that a card set is
// loaded before it calls these; the widget draws the pick frame and the dragged picture.
//
// Drag 'n drop (Klondike): a press that picks a card starts a drag, and the picked cards are
// lifted out of their pile (or the waste) until the release, so the table under them paints
// without them. The release puts them back and makes the move, or refuses it, from there.
#include <vector>

#include "game/engine/game_context.h"

namespace engine::rules {

// Left button press: Quatro clicks (unless won); Klondike clicks inside the table area, which
// also start the clock of a Normal, Timed game; presses elsewhere only sound.
void LeftButtonPress(GameContext game, int x, int y);
// Right button press, card-select input only (the Table ignores it in drag input): drops the
// pick (Klondike, inside the table area; outside it only sounds) or the Quatro pairing mark.
void RightButtonPress(GameContext game, int x, int y);
// The pointer moved while cards are dragged.
void MouseMove(GameState& state, int x, int y);
// Left button release in drag 'n drop input: the drop.
void LeftButtonRelease(GameContext game, int x, int y);

void LiftPickedCards(GameState& state);
void PutBackLiftedCards(GameState& state);
// The cards of a drag, top to bottom, as they lay before they were lifted.
std::vector<CardCode> LiftedCards(const GameState& state);

// Options > Drag 'n drop: toggles between drag 'n drop and card-select input.
void Dragndrop1Click(GameContext game);

}  // namespace engine::rules
