/*
 * Settles the focus, plays the key on the table, then moves the focus to where the cards changed.
 */
#include "game/engine/keyboard_play.h"

#include "game/engine/piles.h"

namespace engine {

void PlayKey(Table& table, KeyboardFocus& focus, bool klondike, TableKey key) {
    const GameState& state = table.state();
    focus.settle(state, klondike);
    const TableSlot at = focus.slot();
    const bool onPile = klondike && at.row != state.BaseRow;
    // Taken before the key is played, because state is a live reference that shows the move
    // afterwards.
    const int sizeBefore = onPile ? PileSize(state, at.column) : 0;
    const bool picked = table.pickPending();
    switch (key) {
        case TableKey::Act: table.KeyClick(at); break;
        case TableKey::ToFoundation: table.KeyToFoundation(at); break;
        case TableKey::TurnStock:
            table.KeyClick({kStockColumn, state.BaseRow});
            focus.moveTo(state, klondike, {kWasteColumn, state.BaseRow});
            break;
        case TableKey::DropPick: table.KeyDropPick(); break;
    }
    // A run of three put on a pile of four moves the focus to row 4, the first card that landed.
    if (key == TableKey::Act && picked && onPile && PileSize(state, at.column) > sizeBefore) {
        focus.moveTo(state, klondike, {at.column, sizeBefore});
    }
    focus.settle(state, klondike);
}

}  // namespace engine
