#pragma once
// The two deals: a shuffled deck, or a given order, laid out for Klondike or Quatro.
#include <array>
#include <ctime>

#include "game/engine/game_context.h"

namespace engine {

using DeckOrder = std::array<CardCode, kCardCount>;

namespace rules {

// The deals do not repaint; their callers invalidate the window.
void DealKlondike(GameContext game, std::time_t now);
void DealQuatro(GameContext game, std::time_t now);
// The same deals from a given deck order instead of a shuffle.
void DealKlondikeFrom(GameContext game, const DeckOrder& deck);
void DealQuatroFrom(GameContext game, const DeckOrder& deck);

}  // namespace rules

}  // namespace engine
