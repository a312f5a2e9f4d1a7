#pragma once
// What test fixtures do to a Table that play never does: lay out cards by hand, deal a chosen
// deck, and click the rules directly, without the press around the click (no undo step, no
// clock). The Table befriends this struct; the game itself has no way in.
#include <algorithm>
#include <iterator>

#include "game/engine/cards.h"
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

    // Every card home but the King of hearts, alone on pile 0: sending it home wins.
    static void layOutOneMoveFromWinning(Table& table) {
        GameState& s = table.state_;
        for (auto& pile : s.Tableau) std::fill(std::begin(pile), std::end(pile), kNoCard);
        s.StockCount = 0;
        s.WasteTop = -1;
        for (int suit = 0; suit < kSuitCount; ++suit) s.Foundations[suit] = cardOf(kKingRank, suit);
        s.Foundations[2] = cardOf(kQueenRank, 2);
        s.Tableau[0][0] = cardOf(kKingRank, 2);
    }

private:
    static void forgetHistory(Table& table) {
        table.history_.clear();
        table.tellGestureEnded();
    }
};

}  // namespace engine
