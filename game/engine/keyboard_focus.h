#pragma once
// The place the keyboard acts on: a slot of the table, moved with the arrow keys over the
// places a click means something. Klondike: the tableau piles (over their face-up cards, or
// the top card while none is face up) and, on the bottom row, the stock, the waste and the
// foundations. Quatro: the grid and the card in hand.
#include "game/engine/game_state.h"
#include "game/engine/geometry.h"

namespace engine {

enum class FocusStep { Left, Right, Up, Down };

class KeyboardFocus {
public:
    TableSlot slot() const { return slot_; }
    // Starts on the first tableau pile, or in the middle of the Quatro grid.
    void reset(const GameState& state, bool klondike);
    void step(const GameState& state, bool klondike, FocusStep step);
    // Klondike: the top card of a tableau pile.
    void toPile(const GameState& state, int pile);
    // Straight to a slot, such as the card a hint names.
    void moveTo(const GameState& state, bool klondike, TableSlot slot) {
        slot_ = slot;
        settle(state, klondike);
    }
    // After the cards changed: a focus on a card that left its pile moves to the pile's top.
    void settle(const GameState& state, bool klondike);

private:
    // Nowhere until placed: the first settle puts it where reset() would.
    TableSlot slot_{-1, -1};
};

// Klondike: a card or run is picked; Quatro: a grid card is marked for pairing.
bool PickPending(const GameState& state, bool klondike);

// The table point a click at a slot is sent to: just inside the slot's top left corner, which
// lies on the slot's own card even where the next card of a pile overlaps it.
Point ClickPointOf(const GameState& state, TableSlot slot);

}  // namespace engine
