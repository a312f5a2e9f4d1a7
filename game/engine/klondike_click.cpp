/*
 * Routes a Klondike click using state, settings and events passed separately. The position is
 * recorded and checked against the table area, then divided into a column and row that select the
 * stock, waste, foundation or tableau handler. Handlers share SelectState, which is how a later
 * click knows that a pick is waiting.
 */
#include "game/engine/geometry.h"
#include "game/engine/klondike.h"
#include "game/engine/klondike_internal.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/rules_internal.h"

namespace engine {

namespace {

constexpr int kStockColumn = 0;
constexpr int kWasteColumn = 1;
constexpr int kFirstFoundationColumn = 3;

// A click that hits no pile: any pick is dropped.
void offTableClick(GameState& state, SettingsRecord& settings, TableEvents& events) {
    // The pick is hidden only if there is one, while the sound and the reset of SelectState happen
    // for any miss.
    if (state.SelectState != 0) HidePick(state, settings, events);
    detail::Illegal(events);
    state.SelectState = 0;
}

void bottomRowClick(GameState& state, SettingsRecord& settings, TableEvents& events, int column) {
    if (column == kStockColumn) {
        detail::StockClick(state, settings, events);
    } else if (column == kWasteColumn) {
        detail::WasteClick(state, settings, events);
    } else if (column >= kFirstFoundationColumn && column < kFirstFoundationColumn + kFoundationCount) {
        // Foundation handlers count from 0, so column 5 is passed on as foundation 2.
        detail::FoundationClick(state, settings, events, column - kFirstFoundationColumn);
    } else {
        offTableClick(state, settings, events);
    }
}

}  // namespace

void KlondikeClick(GameState& state, SettingsRecord& settings, TableEvents& events, int x, int y) {
    state.MousePoint = {x, y};
    // Must precede the divisions, which truncate toward zero and would turn a pixel just left of
    // the table into column 0.
    if (!InKlondikeTableArea(state, x, y)) {
        offTableClick(state, settings, events);
        return;
    }
    const int column = ClickColumn(state, x);
    const int row = ClickRow(state, y);
    // Tested before the pile limit so that a bottom-row click never reaches the tableau handlers,
    // whatever its column.
    if (row >= state.BaseRow) {
        bottomRowClick(state, settings, events, column);
    } else if (column >= kPileCount) {
        offTableClick(state, settings, events);
    } else if (state.SelectState == 0) {
        detail::FirstTableauClick(state, settings, events, column, row);
    } else {
        detail::SecondTableauClick(state, settings, events, column, row);
    }
}

}  // namespace engine
