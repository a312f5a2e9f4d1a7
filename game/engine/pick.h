#pragma once
// Showing and dropping the pick. In card-select input the window draws a frame around it; in
// drag 'n drop input (Klondike) showing a pick starts a drag, unless the press lay more than
// 127 pixels below the top of the picked card (a click below a pile's last card), which only
// sounds.
#include "game/engine/game_context.h"

namespace engine::rules {

void ShowPick(GameContext game, int column, int row, int count);
void HidePick(GameContext game);
// Drops any pick: nothing selected, no Hard move allowed, frame hidden.
void CancelPick(GameContext game);
// A Klondike pick or a marked Quatro card ends with the game it was made in.
void EndPendingPick(GameContext game);

}  // namespace engine::rules
