#pragma once
// The Klondike rules. Every move takes two clicks: the first picks a card or a run, the second
// names where it goes. Clicks on the stock and on a face-down top card act at once. Every
// illegal click sounds and drops the pick.
#include "game/engine/game_context.h"

namespace engine::rules {

// One click at table pixel (x, y); it becomes the MousePoint. Outside the table area a click is
// illegal and drops any pick.
void KlondikeClick(GameContext game, int x, int y);

}  // namespace engine::rules
