#include "game/engine/klondike.h"
#include "game/engine/klondike_internal.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/rules_internal.h"

namespace engine::detail {

namespace {

constexpr int kStockColumn = 0;
constexpr int kWasteColumn = 1;

int cardsPerTurn(const SettingsRecord& settings) {
    return levelOf(settings) == Level::Easy ? 1 : 3;
}

// The first card turned in the last pass becomes the next card to turn.
void turnWasteOver(GameState& state) {
    state.StockCount = static_cast<std::int8_t>(state.WasteTop + 1);
    for (int i = 0; i < state.StockCount; ++i) state.Stock[i] = state.Waste[state.WasteTop - i];
    state.WasteTop = -1;
}

void turnCards(GameState& state, int count) {
    for (int i = 0; i < count && state.StockCount > 0; ++i) {
        --state.StockCount;
        ++state.WasteTop;
        state.Waste[state.WasteTop] = state.Stock[state.StockCount];
    }
}

}  // namespace

void StockClick(GameState& state, SettingsRecord& settings, TableEvents& events) {
    if (state.SelectState != 0) {
        Illegal(events);
        HidePick(state, settings, events);
        state.SelectState = 0;
        return;
    }
    // With at most one card in the waste there is nothing to turn over.
    if (state.StockCount <= 0 && state.WasteTop <= 0) {
        Illegal(events);
        return;
    }
    if (state.StockCount <= 0) {
        if (!ApplyRedealRule(state, settings, events)) return;
        turnWasteOver(state);
        events.invalidateSlot(kStockColumn, state.BaseRow);
        events.invalidateSlot(kWasteColumn, state.BaseRow);
        return;
    }
    turnCards(state, cardsPerTurn(settings));
    events.invalidateSlot(kWasteColumn, state.BaseRow);
    if (state.StockCount == 0) events.invalidateSlot(kStockColumn, state.BaseRow);
}

void WasteClick(GameState& state, SettingsRecord& settings, TableEvents& events) {
    if (state.SelectState == 0) {
        if (state.WasteTop < 0) {
            Illegal(events);
            return;
        }
        state.SelectedCard = state.Waste[state.WasteTop];
        state.RunSelected = 0;
        ShowPick(state, settings, events, kWasteColumn, state.BaseRow, 1);
        state.SelectState = 1;
        state.HardMoveAllowed = '1';
        return;
    }
    HidePick(state, settings, events);
    if (PickFromWaste(state)) {
        SendToFoundation(state, settings, events);
    } else {
        Illegal(events);
    }
    state.SelectState = 0;
}

void FoundationClick(GameState& state, SettingsRecord& settings, TableEvents& events, int foundation) {
    if (state.SelectState == 0) {
        Illegal(events);  // a card never leaves a foundation
        return;
    }
    HidePick(state, settings, events);
    if (state.RunSelected != 0) {
        Illegal(events);
        state.SelectState = 0;
        return;
    }
    MoveToFoundation(state, settings, events, foundation);
}

}  // namespace engine::detail
