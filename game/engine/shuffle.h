#pragma once
// The shuffle: the deck order of a new game, from the calendar time.
#include <ctime>

#include "game/engine/game_state.h"

namespace engine {

// Fills Deck from the calendar time: each of the three phases seeds the generator anew with
// it, so deals started within the same second are the same game.
void ShuffleDeck(GameState& state, std::time_t now);

}  // namespace engine
