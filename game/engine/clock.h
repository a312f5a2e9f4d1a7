#pragma once
// The one-second clock of a Klondike game and Options > Score > Timed.
#include "game/engine/game_context.h"

namespace engine::rules {

// One tick: the time goes up, every tenth tick costs 2 points.
void Timer2Timer(GameContext game);
void Timed1Click(GameContext game);

}  // namespace engine::rules
