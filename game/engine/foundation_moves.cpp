/*
 * Moves the picked card onto a Klondike foundation. A click on a foundation and a second click on
 * the card both lead to MoveToFoundation, which checks the whole move first, so a refusal takes no
 * card and scores nothing. The pick in the state must be set beforehand, and SelectState goes back
 * to 0 whether the move succeeds or not.
 */
#include "game/engine/foundation_moves.h"

#include "game/engine/geometry.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/rules_internal.h"
#include "game/engine/tableau_moves.h"

namespace engine::rules {

namespace {

void takeFromSource(GameState& state, TableSurface& surface) {
    if (PickFromWaste(state)) {
        // Only the index moves; a cell above WasteTop no longer counts as waste.
        --state.WasteTop;
        surface.invalidateSlot(kWasteColumn, state.BaseRow);
        return;
    }
    // The card below is turned before the source cell is cleared, and the result is handed on to
    // the repaint.
    const bool turned = detail::TurnCardUnderSource(state);  // uncovered for free
    state.Tableau[state.SourcePile][state.SourceRow] = kNoCard;
    detail::RepaintSourcePile(state, surface, turned);
}

void endWonGame(const GameState& state, GameStatus& status) {
    status.stopClock();
    status.klondikeWon(state.HighScoreEligible == 1);
}

}  // namespace

void MoveToFoundation(GameContext game, int foundation) {
    auto& [state, settings, surface, status, input] = game;
    // The range is tested before FoundationTakes gets the number, which also indexes Foundations
    // further down.
    const bool legal = foundation >= 0 && foundation < kFoundationCount && state.RunSelected == 0 &&
                       FoundationTakes(state, foundation, state.SelectedCard) && detail::PickInPlace(state);
    if (!legal) {
        detail::Illegal(surface);
        HidePick(game);
        state.SelectState = 0;
        return;
    }
    detail::AddPoints(game, MoveKind::ToFoundation);
    takeFromSource(state, surface);
    state.Foundations[foundation] = state.SelectedCard;
    surface.invalidateSlot(foundation + kFirstFoundationColumn, state.BaseRow);
    // Tested after the new top card is stored, so the last card to go up counts towards the win.
    if (AllFoundationsComplete(state)) endWonGame(state, status);
    HidePick(game);
    state.SelectState = 0;
}

void SendToFoundation(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    // With drag 'n drop a card reaches a foundation only by being dropped on it.
    if (dragGesture(game)) {
        state.SelectState = 0;
        return;
    }
    const auto foundation = FoundationForSecondClick(state, state.SelectedCard);
    if (!foundation || state.RunSelected != 0) {
        detail::Illegal(surface);
    } else {
        MoveToFoundation(game, *foundation);
    }
    state.SelectState = 0;
}

namespace detail {

void FoundationClick(GameContext game, int foundation) {
    auto& [state, settings, surface, status, input] = game;
    if (state.SelectState == 0) {
        Illegal(surface);  // a card never leaves a foundation
        return;
    }
    // MoveToFoundation still reads SelectedCard and the source after this call, so HidePick must
    // leave them set.
    HidePick(game);
    if (state.RunSelected != 0) {
        Illegal(surface);
        state.SelectState = 0;
        return;
    }
    MoveToFoundation(game, foundation);
}

}  // namespace detail

}  // namespace engine::rules
