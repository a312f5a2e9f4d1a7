/*
 * Answers questions about piles, waste and foundations without changing the state.
 */
#include "game/engine/piles.h"

namespace engine {

// Counts up to the first empty cell, so a pile's cards must lie without gaps from cell 0.
int PileSize(const GameState& state, int pile) {
    int size = 0;
    while (size < kPileCells && !isEmptyCell(state.Tableau[pile][size])) ++size;
    return size;
}

bool PickFromWaste(const GameState& state) {
    // A negative WasteTop means an empty waste and must be ruled out before indexing.
    return state.WasteTop >= 0 && state.Waste[state.WasteTop] == state.SelectedCard;
}

bool CardUnderIsFaceDown(const GameState& state, int pile, int row) {
    return row > 0 && row < kPileCells && isFaceDown(state.Tableau[pile][row - 1]);
}

bool FoundationTakes(const GameState& state, int foundation, CardCode card) {
    const CardCode top = state.Foundations[foundation];
    if (isEmptyCell(top)) return isAce(card);
    // Adding kSuitCount gives the next rank in the same suit: with four suits, code 5 takes only
    // 9.
    return isFaceUp(card) && top + kSuitCount == card;
}

std::optional<int> FoundationForSecondClick(const GameState& state, CardCode card) {
    for (int f = 0; f < kFoundationCount; ++f) {
        // Empty foundations are skipped here; an Ace then takes the first empty one.
        if (!isEmptyCell(state.Foundations[f]) && FoundationTakes(state, f, card)) return f;
    }
    if (!isAce(card)) return std::nullopt;
    for (int f = 0; f < kFoundationCount; ++f) {
        if (isEmptyCell(state.Foundations[f])) return f;
    }
    return std::nullopt;
}

bool AllFoundationsComplete(const GameState& state) {
    for (CardCode top : state.Foundations) {
        if (!isKing(top)) return false;
    }
    return true;
}

}  // namespace engine
