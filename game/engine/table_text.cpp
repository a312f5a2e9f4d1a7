/*
 * Writes a table as plain text, a labelled line per place in Klondike and a line per grid row in
 * Quatro, which ends with the hand and the counters. In Klondike the detail level decides whether
 * the stock's cards and the pick are shown.
 */
#include "game/engine/table_text.h"

#include <algorithm>

#include "game/engine/card_text.h"
#include "game/engine/quatro.h"

namespace engine {

namespace {

std::string cellList(const CardCode* cells, int count) {
    std::string text;
    // Each cell brings its own leading blank, so labels end at the colon and a count of 0 adds
    // nothing.
    for (int i = 0; i < count; ++i) text += " " + CellText(cells[i]);
    return text;
}

std::string stockLine(const GameState& state, TableTextDetail detail) {
    // A negative StockCount is shown as 0 cards.
    const int count = std::max<int>(state.StockCount, 0);
    std::string text = "stock: " + std::to_string(count) + " cards";
    if (detail == TableTextDetail::Everything) text += ":" + cellList(state.Stock, count);
    return text + "\n";
}

std::string pileLine(const GameState& state, int pile) {
    std::string text = "t" + std::to_string(pile + 1) + ":";
    for (CardCode cell : state.Tableau[pile]) {
        // A pile has no gaps, so the first empty cell ends it; an empty third pile is just "t3:".
        if (isEmptyCell(cell)) break;
        text += " " + CellText(cell);
    }
    return text + "\n";
}

}  // namespace

std::string KlondikeTableText(const GameState& state, TableTextDetail detail) {
    std::string text = "foundations:" + cellList(state.Foundations, kFoundationCount) + "\n";
    text += stockLine(state, detail);
    // WasteTop is an index: -1 lists nothing, and 2 lists three cards with the top one last.
    text += "waste:" + cellList(state.Waste, std::max(state.WasteTop + 1, 0)) + "\n";
    for (int pile = 0; pile < kPileCount; ++pile) text += pileLine(state, pile);
    if (detail == TableTextDetail::Everything) {
        text += "pick: " + (state.SelectState != 0 ? CellText(state.SelectedCard) : std::string("none")) + "\n";
    }
    return text;
}

std::string QuatroTableText(const GameState& state) {
    std::string text;
    for (int row = 0; row < kQuatroGridSize; ++row) {
        for (int column = 0; column < kQuatroGridSize; ++column) text += " " + CellText(GridCell(state, column, row));
        text += "\n";
    }
    text += "in hand: " + CellText(CurrentCard(state)) + ", next stock index " + std::to_string(state.StockCount) +
            ", placed " + std::to_string(state.PlacedCount) + ", phase " + std::to_string(state.QuatroPhase) + "\n";
    return text;
}

}  // namespace engine
