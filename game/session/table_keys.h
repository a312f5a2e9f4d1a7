#pragma once
// The table's keys as a player presses them: the keyboard's place and its mark, and what each
// key does there. Until an arrow or a pile's number shows the mark, the table takes no key: a
// key pressed by chance changes nothing a mouse player sees. Quatro has no foundation, stock
// or piles to number: F, Tab and the numbers are not its keys.
#include "game/engine/keyboard_focus.h"
#include "game/engine/table.h"

namespace game {

enum class TableKey {
    Left,
    Right,
    Up,
    Down,
    Act,           // Space or Return: a click at the place
    ToFoundation,  // F: the card to its foundation
    TurnStock,     // Tab: a click on the stock
    DropPick,      // Escape
    Pile1,         // 1 to 7: the top card of that pile
    Pile2,
    Pile3,
    Pile4,
    Pile5,
    Pile6,
    Pile7,
};

class TableKeys {
public:
    struct Outcome {
        // The key meant something here; a key not taken goes on to the window and its menus.
        bool taken = false;
        // The place moved or its mark appeared: a screen reader reads the place anew.
        bool placeMoved = false;
    };

    Outcome key(engine::Table& table, bool klondike, TableKey key);
    // The place, settled on the table as it is now.
    engine::TableSlot place(const engine::GameState& state, bool klondike) const;
    // From the first arrow to the next mouse press, so that a mouse player sees the table as it
    // always was.
    bool markShown() const { return markShown_; }
    void hideMark() { markShown_ = false; }
    // While the mark is shown, the place goes to the card a hint names, for a screen reader to
    // name it.
    void follow(const engine::GameState& state, bool klondike, engine::TableSlot slot);

private:
    engine::KeyboardFocus focus_;
    bool markShown_ = false;
};

}  // namespace game
