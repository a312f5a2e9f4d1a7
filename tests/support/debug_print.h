#pragma once
// Readable dumps of the table for test failures and tools. Cards print as rank and suit
// ("10H", "AS", "KD"; suits 0-3 as C, D, H, S), face-down cards in brackets ("[7C]"),
// empty cells as "--".
#include <string>

#include "game/engine/game_state.h"

namespace engine {

std::string cardText(CardCode card);
// The seven piles, then stock, waste and foundations.
std::string dumpTableau(const GameState& state);
// The Quatro grid row by row, the card in hand and the counters.
std::string dumpQuatro(const GameState& state);

}  // namespace engine
