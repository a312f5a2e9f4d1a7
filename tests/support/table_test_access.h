#pragma once
// What test fixtures do to a Table that play never does: lay out cards by hand, deal a chosen
// deck, and click the rules directly, without the press around the click (no undo step, no
// clock). The Table befriends this struct; the game itself has no way in.
#include "game/engine/deal.h"
#include "game/engine/klondike.h"
#include "game/engine/quatro.h"
#include "game/engine/table.h"

namespace engine {

struct TableTestAccess {
    static GameState& state(Table& table) { return table.state_; }

    // New games from a given deck; the earlier game's history is gone.
    static void dealKlondikeFrom(Table& table, const DeckOrder& deck) {
        rules::DealKlondikeFrom(table.game(), deck);
        forgetHistory(table);
    }
    static void dealQuatroFrom(Table& table, const DeckOrder& deck) {
        rules::DealQuatroFrom(table.game(), deck);
        forgetHistory(table);
    }

    static void quatroClick(Table& table, int x, int y) { rules::QuatroClick(table.game(), x, y); }

private:
    static void forgetHistory(Table& table) {
        table.history_.clear();
        table.tellGestureEnded();
    }
};

}  // namespace engine
