#pragma once
// Klondike moves onto the four foundations.
#include "game/engine/game_context.h"

namespace engine::rules {

// Puts the picked single card onto foundation f (0-3), or refuses with the sound.
void MoveToFoundation(GameContext game, int foundation);
// The second click on the picked card itself: onto the first foundation that takes it. In
// drag 'n drop input this does nothing, silently.
void SendToFoundation(GameContext game);

namespace detail {
// A click on a foundation: the second click of a move there; a card never leaves one.
void FoundationClick(GameContext game, int foundation);
}  // namespace detail

}  // namespace engine::rules
