#pragma once
// A solver move made on the game's table with the clicks a player in card select would make,
// and where those clicks land, for showing a move.
#include <optional>

#include "game/engine/geometry.h"
#include "game/engine/table.h"
#include "game/solver/move.h"

namespace solver {

// The slot of the first click (the card picked, the stock, or the card turned), how many cards
// it picks, and the slot of the second click when there is one.
struct MoveSlots {
    engine::PickFrame pick;
    std::optional<engine::TableSlot> destination;
};
// Nothing when the move's card is not where the move says.
std::optional<MoveSlots> SlotsOf(const engine::GameState& state, const Move& move);

// Makes the move's clicks through the table's own gestures, as a player at the keyboard makes
// them (each click a step of the undo history, and the clock started as by any click); says
// whether the cards changed. Any pick is dropped first.
bool PlayOnTable(engine::Table& table, const Move& move);

}  // namespace solver
