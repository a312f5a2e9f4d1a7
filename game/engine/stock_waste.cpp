/*
 * Plays clicks on the stock and the waste, with SelectState telling whether a pick is pending.
 * StockCount counts cards while WasteTop is the index of the last one, so an empty waste is -1.
 * Cards pass between the two arrays from end to end, and the surface is then told which slots to
 * repaint.
 */
#include "game/engine/stock_waste.h"

#include "game/engine/foundation_moves.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/rules_internal.h"

namespace engine::rules::detail {

namespace {

int cardsPerTurn(const SettingsRecord& settings) {
    return levelOf(settings) == Level::Easy ? 1 : 3;
}

// The first card turned in the last pass becomes the next card to turn.
void turnWasteOver(GameState& state) {
    // Both this line and the loop need the old WasteTop, so it is reset last. A waste of A, B, C
    // has WasteTop 2 and becomes a stock of C, B, A; turnCards takes from the end, so A comes
    // first again.
    state.StockCount = static_cast<std::int8_t>(state.WasteTop + 1);
    for (int i = 0; i < state.StockCount; ++i) state.Stock[i] = state.Waste[state.WasteTop - i];
    state.WasteTop = -1;
}

void turnCards(GameState& state, int count) {
    // A short stock ends the turn early: with two cards left and a count of 3, two are turned.
    for (int i = 0; i < count && state.StockCount > 0; ++i) {
        --state.StockCount;
        ++state.WasteTop;
        state.Waste[state.WasteTop] = state.Stock[state.StockCount];
    }
}

}  // namespace

void StockClick(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    // A click with a pick pending only cancels the pick; no card is turned.
    if (state.SelectState != 0) {
        Illegal(surface);
        HidePick(game);
        state.SelectState = 0;
        return;
    }
    // With at most one card in the waste there is nothing to turn over.
    if (state.StockCount <= 0 && state.WasteTop <= 0) {
        Illegal(surface);
        return;
    }
    if (state.StockCount <= 0) {
        // When the redeal is refused, neither pile is turned over.
        if (!ApplyRedealRule(game)) return;
        turnWasteOver(state);
        surface.invalidateSlot(kStockColumn, state.BaseRow);
        surface.invalidateSlot(kWasteColumn, state.BaseRow);
        return;
    }
    turnCards(state, cardsPerTurn(settings));
    surface.invalidateSlot(kWasteColumn, state.BaseRow);
    if (state.StockCount == 0) surface.invalidateSlot(kStockColumn, state.BaseRow);
}

void WasteClick(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    if (state.SelectState == 0) {
        if (state.WasteTop < 0) {
            Illegal(surface);
            return;
        }
        state.SelectedCard = state.Waste[state.WasteTop];
        state.RunSelected = 0;
        ShowPick(game, kWasteColumn, state.BaseRow, 1);
        state.SelectState = 1;
        state.HardMoveAllowed = HardMoveAllowed::Yes;
        return;
    }
    HidePick(game);
    if (PickFromWaste(state)) {
        SendToFoundation(game);
    } else {
        Illegal(surface);
    }
    // Cleared on both paths, so a second click that sends nothing up still ends the pick.
    state.SelectState = 0;
}

}  // namespace engine::rules::detail
