/*
 * Plays the tableau up to the foundations without the player. Each round finds the lowest face-up
 * card, enters it in the state as the pick, and lets MoveToFoundation carry out the move. The
 * rounds stop when no face-up card is left, when the lowest one is covered, or when no foundation
 * takes it.
 */
#include "game/engine/auto_finish.h"

#include "game/engine/foundation_moves.h"
#include "game/engine/klondike_hit_test.h"
#include "game/engine/options.h"
#include "game/engine/piles.h"

namespace engine {

namespace {

struct Cell {
    int pile = -1;
    int row = -1;
};

Cell smallestTableauCard(const GameState& state) {
    Cell smallest;
    // kNoCard is 255, above every face-up code, so the first face-up card found replaces it; with
    // none, the returned pile stays -1.
    CardCode best = kNoCard;
    for (int pile = 0; pile < kPileCount; ++pile) {
        for (int row = 0; row < kPileCells; ++row) {
            const CardCode card = state.Tableau[pile][row];
            if (isFaceUp(card) && card < best) {
                best = card;
                smallest = {pile, row};
            }
        }
    }
    return smallest;
}

int firstFoundationTaking(const GameState& state, CardCode card) {
    for (int f = 0; f < kFoundationCount; ++f) {
        if (FoundationTakes(state, f, card)) return f;
    }
    return -1;
}

}  // namespace

bool AutoFinishAllowed(const GameState& state) {
    if (state.StockCount > 0 || state.WasteTop >= 0) return false;
    for (const auto& pile : state.Tableau) {
        // Testing the first cell is enough because face-down cards lie under the face-up ones; an
        // empty pile holds 255 and passes.
        if (isFaceDown(pile[0])) return false;
    }
    return true;
}

void rules::AutoFinish(GameContext game, UndoHistory* history) {
    auto& [state, settings, surface, status, input] = game;
    for (;;) {
        const Cell cell = smallestTableauCard(state);
        if (cell.pile < 0 || !IsTopCell(state, cell.pile, cell.row)) return;
        const CardCode card = state.Tableau[cell.pile][cell.row];
        const int foundation = firstFoundationTaking(state, card);
        if (foundation < 0) return;
        // MoveToFoundation takes its card and source from the pick, so these fields must be set
        // first.
        state.SourcePile = cell.pile;
        state.SourceRow = cell.row;
        state.SelectedCard = card;
        state.RunSelected = 0;
        state.HardMoveAllowed = HardMoveAllowed::No;
        if (history) history->beginAction(state);
        MoveToFoundation(game, foundation);
        if (history) history->finishAction(state);
        surface.updateWindow();
    }
}

void rules::AutoFinish1Click(GameContext game, UndoHistory* history) {
    if (isKlondike(game.settings) && AutoFinishAllowed(game.state)) AutoFinish(game, history);
}

}  // namespace engine
