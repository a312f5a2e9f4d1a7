/*
 * Runs the grid game from a left click to the win check. The click becomes a grid cell, and
 * QuatroPhase, HardMoveAllowed and the cell's content decide whether the card in hand is placed, a
 * card is marked, a Ten leaves or a pair is tried. Placing pulls the next stock card into the
 * hand. Placing and removing both keep PlacedCount in step with the filled cells, because a count
 * of sixteen is what starts pairing.
 */
#include "game/engine/quatro.h"

#include "game/engine/pick.h"
#include "game/engine/rules_internal.h"

namespace engine {

namespace {

constexpr int kLast = kQuatroGridSize - 1;
constexpr int kPairSum = 10;
constexpr int kTenValue = 10;

struct GridPlace {
    int column;
    int row;
};

// Each list holds exactly four places, one for each suit's card of that rank. The loops over them
// count to 4 and rely on it.
constexpr GridPlace kKingCells[] = {{0, 0}, {kLast, 0}, {0, kLast}, {kLast, kLast}};
constexpr GridPlace kQueenCells[] = {{1, 0}, {2, 0}, {1, kLast}, {2, kLast}};
constexpr GridPlace kJackCells[] = {{0, 1}, {0, 2}, {kLast, 1}, {kLast, 2}};

const GridPlace* faceCardCells(CardCode card) {
    // Null means the card has no cells of its own, which MayPlaceAt reads as no restriction. This
    // test also lets the default case below stand for Jacks alone.
    if (!isFaceCard(card)) return nullptr;
    switch (rankOf(card)) {
        case kKingRank: return kKingCells;
        case kQueenRank: return kQueenCells;
        default: return kJackCells;
    }
}

void repaintGridCell(TableSurface& surface, int column, int row) {
    surface.invalidateSlot(column + kGridFirstColumn, row);
}

// The placed face card's other cells lose their free-cell mark.
void repaintOtherFaceCardCells(const GameState& state, TableSurface& surface, CardCode placed) {
    const GridPlace* cells = faceCardCells(placed);
    if (cells == nullptr) return;
    for (int i = 0; i < 4; ++i) {
        // The cell just filled is in the list too, but it must already hold its card by now, so it
        // is skipped.
        if (isEmptyCell(GridCell(state, cells[i].column, cells[i].row))) {
            repaintGridCell(surface, cells[i].column, cells[i].row);
        }
    }
}

void turnNextCard(GameState& state) {
    // Here StockCount is the index of the next card, not a number of cards: 0 still yields one
    // card, and -1 means the stock is used up.
    if (state.StockCount >= 0) {
        CurrentCard(state) = state.Stock[state.StockCount];
        --state.StockCount;
    } else {
        CurrentCard(state) = kNoCard;
    }
}

void place(GameContext game, int column, int row) {
    auto& [state, settings, surface, status, input] = game;
    // Copied first, because turnNextCard overwrites the hand while the last repaint still needs
    // the old card.
    const CardCode placed = CurrentCard(state);
    GridCell(state, column, row) = placed;
    state.HardMoveAllowed = HardMoveAllowed::No;
    rules::HidePick(game);
    turnNextCard(state);
    ++state.PlacedCount;
    repaintGridCell(surface, column, row);
    surface.invalidateSlot(kCurrentCardColumn, kCurrentCardRow);
    repaintOtherFaceCardCells(state, surface, placed);
    surface.highlightFreeSlots();
}

void removeCard(GameState& state, TableSurface& surface, int column, int row) {
    GridCell(state, column, row) = kNoCard;
    --state.PlacedCount;
    repaintGridCell(surface, column, row);
}

void markOrRemoveTen(GameContext game, int column, int row) {
    auto& [state, settings, surface, status, input] = game;
    // A Ten leaves on a single click. Any other card becomes the first half of a pair, and
    // HardMoveAllowed records that a mark is waiting.
    if (quatroValue(GridCell(state, column, row)) == kTenValue) {
        removeCard(state, surface, column, row);
        surface.highlightFreeSlots();
        return;
    }
    state.SourcePile = column;
    state.SourceRow = row;
    state.HardMoveAllowed = HardMoveAllowed::Yes;
    rules::ShowPick(game, column + kGridFirstColumn, row, 1);
}

bool markedCellHoldsCard(const GameState& state) {
    // The range tests come first so that the grid is not indexed with a source outside it.
    return state.SourcePile >= 0 && state.SourcePile < kQuatroGridSize && state.SourceRow >= 0 &&
           state.SourceRow < kQuatroGridSize && !isEmptyCell(GridCell(state, state.SourcePile, state.SourceRow));
}

void pairWithMark(GameContext game, int column, int row) {
    auto& [state, settings, surface, status, input] = game;
    state.HardMoveAllowed = HardMoveAllowed::No;
    // Without this test a Five clicked twice would pair with itself, and one card would be taken
    // off PlacedCount twice.
    const bool sameCell = column == state.SourcePile && row == state.SourceRow;
    if (sameCell || !markedCellHoldsCard(state) ||
        quatroValue(GridCell(state, column, row)) + quatroValue(GridCell(state, state.SourcePile, state.SourceRow)) !=
            kPairSum) {
        rules::detail::Illegal(surface);
        rules::HidePick(game);
        return;
    }
    rules::HidePick(game);
    removeCard(state, surface, column, row);
    // The mark's place is read after HidePick, so HidePick has to leave SourcePile and SourceRow
    // alone.
    removeCard(state, surface, state.SourcePile, state.SourceRow);
    surface.highlightFreeSlots();
}

void gridClick(GameContext game, int column, int row) {
    auto& [state, settings, surface, status, input] = game;
    const bool pairing = state.QuatroPhase == 1;
    // QuatroClick ends pairing before a click on an empty cell gets here, so a card is placed only
    // where MayPlaceAt allows it. While pairing, the card in hand does not matter.
    if (!MayPlaceAt(CurrentCard(state), column, row) && !pairing) {
        rules::detail::Illegal(surface);
    } else if (isEmptyCell(GridCell(state, column, row))) {
        place(game, column, row);
    } else if (!pairing) {
        rules::detail::Illegal(surface);
    } else if (state.HardMoveAllowed == HardMoveAllowed::No) {
        markOrRemoveTen(game, column, row);
    } else {
        pairWithMark(game, column, row);
    }
}

}  // namespace

bool MayPlaceAt(CardCode card, int column, int row) {
    if (isEmptyCell(card)) return false;
    const GridPlace* cells = faceCardCells(card);
    if (cells == nullptr) return true;
    for (int i = 0; i < 4; ++i) {
        if (cells[i].column == column && cells[i].row == row) return true;
    }
    return false;
}

bool IsFreeCellFor(const GameState& state, CardCode card, int column, int row) {
    return isFaceCard(card) && isEmptyCell(GridCell(state, column, row)) && MayPlaceAt(card, column, row);
}

std::vector<TableSlot> FreeSlotsForCardInHand(const GameState& state) {
    std::vector<TableSlot> slots;
    for (int row = 0; row < kQuatroGridSize; ++row) {
        for (int column = 0; column < kQuatroGridSize; ++column) {
            if (IsFreeCellFor(state, CurrentCard(state), column, row))
                slots.push_back({column + kGridFirstColumn, row});
        }
    }
    return slots;
}

bool IsBorderCell(int column, int row) {
    return column == 0 || column == kLast || row == 0 || row == kLast;
}

bool QuatroBorderComplete(const GameState& state) {
    for (int column = 0; column < kQuatroGridSize; ++column) {
        for (int row = 0; row < kQuatroGridSize; ++row) {
            // Ranks need no check, since placing keeps each face card to its own cells.
            if (IsBorderCell(column, row) && !isFaceCard(GridCell(state, column, row))) return false;
        }
    }
    return true;
}

void rules::QuatroClick(GameContext game, int x, int y) {
    auto& [state, settings, surface, status, input] = game;
    if (state.QuatroOver != 0) return;
    state.MousePoint = {x, y};
    // A click three pitches right of TableLeft gives 3 - 2 = grid column 1. Columns left of the
    // grid come out negative and fail the range test.
    const int column = (x - state.TableLeft) / kColumnPitch - kGridFirstColumn;
    const int row = (y - state.TableTop) / kQuatroRowStep;
    const bool inGrid = column >= 0 && column < kQuatroGridSize && row >= 0 && row < kQuatroGridSize;
    if (!inGrid) {
        rules::detail::Illegal(surface);
    } else {
        if (isEmptyCell(GridCell(state, column, row))) state.QuatroPhase = 0;
        gridClick(game, column, row);
        // Tested after the click, so the sixteenth card starts pairing for the next one. Removing
        // cards leaves the phase alone, so pairing goes on with gaps in the grid.
        if (state.PlacedCount == kQuatroGridSize * kQuatroGridSize) state.QuatroPhase = 1;
    }
    if (QuatroBorderComplete(state)) {
        status.quatroWon();
        state.QuatroOver = 1;
    }
}

}  // namespace engine
