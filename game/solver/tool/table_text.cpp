/*
 * Writes a game state out as labelled lines of text, reading the state without changing it and
 * formatting each card through one helper.
 */
#include "game/solver/tool/table_text.h"

#include "game/solver/move.h"

namespace solvertool {

namespace {

std::string cellText(engine::CardCode cell) {
    // The code is turned up before naming, so the brackets reveal which card lies hidden.
    if (engine::isFaceDown(cell)) return "[" + solver::CardText(engine::turnedUp(cell)) + "]";
    return solver::CardText(cell);
}

}  // namespace

std::string TableText(const engine::GameState& state) {
    std::string text = "foundations:";
    for (engine::CardCode top : state.Foundations) text += " " + (engine::isEmptyCell(top) ? "--" : cellText(top));
    text += "\nstock: " + std::to_string(std::max<int>(state.StockCount, 0)) + " cards\nwaste:";
    // WasteTop is an index, not a count: 2 prints three cards, a negative value none.
    for (int i = 0; i <= state.WasteTop; ++i) text += " " + cellText(state.Waste[i]);
    text += "\n";
    for (int pile = 0; pile < engine::kPileCount; ++pile) {
        text += "t" + std::to_string(pile + 1) + ":";
        for (engine::CardCode cell : state.Tableau[pile]) {
            // The first empty cell ends the pile.
            if (engine::isEmptyCell(cell)) break;
            text += " " + cellText(cell);
        }
        text += "\n";
    }
    return text;
}

}  // namespace solvertool
