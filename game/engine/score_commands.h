#pragma once
// The Options > Score and Options > Level commands. Klondike only.
#include "game/engine/game_context.h"

namespace engine::rules {

void Normal1Click(GameContext game);
void Vegas1Click(GameContext game);
void None1Click(GameContext game);
void Easy1Click(GameContext game);
void Medium1Click(GameContext game);
void Hard1Click(GameContext game);

}  // namespace engine::rules
