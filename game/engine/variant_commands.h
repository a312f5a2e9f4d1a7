#pragma once
// Game > Restart, Game > Klondike and Game > Quatro: each starts a new game.
#include <ctime>

#include "game/engine/game_context.h"

namespace engine::rules {

void Restart1Click(GameContext game, std::time_t now);
void Klondike1Click(GameContext game, std::time_t now);
// Refused on the smallest display class: the running Klondike game stays as it was. Returns
// whether a new game was dealt.
bool Quatro1Click(GameContext game, std::time_t now);

}  // namespace engine::rules
