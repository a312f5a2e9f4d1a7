/*
 * Maps a table pixel to a column and row and hands the click to the matching rule. SelectState
 * decides whether a tableau click picks cards or names their destination, so it must be right
 * before the click arrives.
 */
#include "game/engine/klondike.h"

#include "game/engine/foundation_moves.h"
#include "game/engine/geometry.h"
#include "game/engine/pick.h"
#include "game/engine/rules_internal.h"
#include "game/engine/stock_waste.h"
#include "game/engine/tableau_moves.h"

namespace engine::rules {

namespace {

// A click that hits no pile: any pick is dropped.
void offTableClick(GameContext game) {
    if (game.state.SelectState != 0) HidePick(game);
    detail::Illegal(game.surface);
    game.state.SelectState = 0;
}

// Column 2 is the gap and column 7 is the table's right edge; both count as hitting no pile.
void bottomRowClick(GameContext game, int column) {
    if (column == kStockColumn) {
        detail::StockClick(game);
    } else if (column == kWasteColumn) {
        detail::WasteClick(game);
    } else if (column >= kFirstFoundationColumn && column < kFirstFoundationColumn + kFoundationCount) {
        detail::FoundationClick(game, column - kFirstFoundationColumn);
    } else {
        offTableClick(game);
    }
}

}  // namespace

void KlondikeClick(GameContext game, int x, int y) {
    GameState& state = game.state;
    state.MousePoint = {x, y};
    if (!InKlondikeTableArea(state, x, y)) {
        offTableClick(game);
        return;
    }
    const int column = ClickColumn(state, x);
    const int row = ClickRow(state, y);
    // The bottom cards reach below BaseRow's first step, so later rows belong to them too: at step
    // 15, a click 17 pixels below the start of row 26 gives row 27.
    if (row >= state.BaseRow) {
        bottomRowClick(game, column);
    } else if (column >= kPileCount) {
        offTableClick(game);
    } else if (state.SelectState == 0) {
        detail::FirstTableauClick(game, column, row);
    } else {
        detail::SecondTableauClick(game, column, row);
    }
}

}  // namespace engine::rules
