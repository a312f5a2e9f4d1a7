#pragma once
// Klondike clicks on the stock and the waste; not part of the engine's interface.
#include "game/engine/game_context.h"

namespace engine::rules::detail {

// Turns one card (Easy) or three, or turns the waste over when the stock is used up.
void StockClick(GameContext game);
// Picks the top waste card, or sends the picked waste card to a foundation.
void WasteClick(GameContext game);

}  // namespace engine::rules::detail
