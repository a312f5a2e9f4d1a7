#include "game/engine/klondike.h"
#include "game/engine/klondike_internal.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/rules_internal.h"

namespace engine {

namespace {

constexpr int kWasteColumn = 1;
constexpr int kFirstFoundationColumn = 3;
constexpr int kNoFoundation = -1;

void takeFromSource(GameState& state, TableEvents& events) {
    if (PickFromWaste(state)) {
        --state.WasteTop;
        events.invalidateSlot(kWasteColumn, state.BaseRow);
        return;
    }
    const bool turned = detail::TurnCardUnderSource(state);  // uncovered for free
    state.Tableau[state.SourcePile][state.SourceRow] = kNoCard;
    detail::RepaintSourcePile(state, events, turned);
}

void endWonGame(const GameState& state, TableEvents& events) {
    events.stopClock();
    events.klondikeWon(state.HighScoreEligible == 1);
}

int foundationHoldingPredecessor(const GameState& state) {
    for (int f = 0; f < kFoundationCount; ++f) {
        const CardCode top = state.Foundations[f];
        if (!isEmptyCell(top) && top + kSuitCount == state.SelectedCard) return f;
    }
    return kNoFoundation;
}

int firstEmptyFoundation(const GameState& state) {
    for (int f = 0; f < kFoundationCount; ++f) {
        if (isEmptyCell(state.Foundations[f])) return f;
    }
    return kNoFoundation;
}

}  // namespace

void MoveToFoundation(GameState& state, SettingsRecord& settings, TableEvents& events, int foundation) {
    const bool legal = foundation >= 0 && foundation < kFoundationCount && state.RunSelected == 0 &&
                       FoundationTakes(state, foundation, state.SelectedCard) && detail::PickInPlace(state);
    if (!legal) {
        detail::Illegal(events);
        HidePick(state, settings, events);
        state.SelectState = 0;
        return;
    }
    detail::AddPoints(state, settings, events, MoveKind::ToFoundation);
    takeFromSource(state, events);
    state.Foundations[foundation] = state.SelectedCard;
    events.invalidateSlot(foundation + kFirstFoundationColumn, state.BaseRow);
    if (AllFoundationsComplete(state)) endWonGame(state, events);
    HidePick(state, settings, events);
    state.SelectState = 0;
}

void SendToFoundation(GameState& state, SettingsRecord& settings, TableEvents& events) {
    // With drag 'n drop a card reaches a foundation only by being dropped on it.
    if (isKlondike(settings) && dragAndDropInput(settings)) {
        state.SelectState = 0;
        return;
    }
    int foundation = foundationHoldingPredecessor(state);
    if (foundation == kNoFoundation && isAce(state.SelectedCard)) foundation = firstEmptyFoundation(state);
    if (foundation == kNoFoundation || state.RunSelected != 0) {
        detail::Illegal(events);
    } else {
        MoveToFoundation(state, settings, events, foundation);
    }
    state.SelectState = 0;
}

}  // namespace engine
