#pragma once
// The table's keys, played at the keyboard's place, and where the place goes after them.
#include "game/engine/keyboard_focus.h"
#include "game/engine/table.h"

namespace engine {

enum class TableKey {
    Act,           // Space or Return: a click at the place
    ToFoundation,  // F: the card to its foundation
    TurnStock,     // Tab: a click on the stock
    DropPick,      // Escape
};

// Cards put down on a pile take the place along, and turning the stock moves it to the
// waste: the place stands where the change is, which is what a screen reader reads.
void PlayKey(Table& table, KeyboardFocus& focus, bool klondike, TableKey key);

}  // namespace engine
