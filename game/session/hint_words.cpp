/*
 * Puts a hint into one English sentence. HintWords picks the game by which kind of move the
 * variant holds, and that game's function builds the sentence for the move's kind. Moves mostly
 * name places, so the helpers look up in the table which cards lie there. The table passed in must
 * therefore be the one before the move is played.
 */
#include "game/session/hint_words.h"

#include "game/engine/piles.h"
#include "game/engine/quatro.h"
#include "game/engine/spoken_table.h"

namespace game {
namespace {

// An empty pile gives kNoCard, which keeps size - 1 from becoming the index -1.
engine::CardCode topOf(const engine::GameState& state, int pile) {
    const int size = engine::PileSize(state, pile);
    return size > 0 ? state.Tableau[pile][size - 1] : engine::kNoCard;
}

// WasteTop is an index and not a count: 0 means one card lies there, and a negative value means
// none.
engine::CardCode wasteTop(const engine::GameState& state) {
    return state.WasteTop >= 0 ? state.Waste[state.WasteTop] : engine::kNoCard;
}

// Piles count from 0 in the code and from 1 for the player: pile 0, when empty, reads "to the
// empty pile 1".
std::string onto(const engine::GameState& state, int pile) {
    const engine::CardCode top = topOf(state, pile);
    if (engine::isEmptyCell(top)) return "to the empty pile " + std::to_string(pile + 1);
    return "onto the " + engine::CardName(top);
}

std::string cellWords(solver::quatro::Cell cell) {
    return "row " + std::to_string(cell.row + 1) + ", column " + std::to_string(cell.column + 1);
}

std::string gridCardWords(const engine::GameState& state, solver::quatro::Cell cell) {
    // GridCell takes the column before the row, the reverse of the order in which cellWords speaks
    // them.
    return "the " + engine::CardName(engine::GridCell(state, cell.column, cell.row)) + " in " + cellWords(cell);
}

std::string quatroWords(const engine::GameState& state, const solver::quatro::Move& move) {
    switch (move.kind) {
        case solver::quatro::MoveKind::Place:
            return "Place the " + engine::CardName(engine::CurrentCard(state)) + " in " + cellWords(move.first) + ".";
        case solver::quatro::MoveKind::Pair:
            return "Pair " + gridCardWords(state, move.first) + " with " + gridCardWords(state, move.second) + ".";
        case solver::quatro::MoveKind::Ten: return "Take " + gridCardWords(state, move.first) + " off the grid.";
    }
    // A kind without a case above gives an empty text.
    return {};
}

std::string klondikeWords(const engine::GameState& state, const solver::Move& move) {
    switch (move.kind) {
        case solver::MoveKind::Stock:
            // The same move kind covers both steps: with no card left in the stock it turns the
            // waste back.
            return state.StockCount > 0 ? "Turn the stock." : "Turn the waste back over onto the stock.";
        case solver::MoveKind::WasteToPile:
            return "Move the " + engine::CardName(wasteTop(state)) + " from the waste " + onto(state, move.to) + ".";
        case solver::MoveKind::WasteToFoundation:
            return "Move the " + engine::CardName(wasteTop(state)) + " from the waste to its foundation.";
        case solver::MoveKind::PileToFoundation:
            return "Move the " + engine::CardName(topOf(state, move.from)) + " to its foundation.";
        case solver::MoveKind::PileToPile:
            // A run can start below the pile's top card, so the name comes from the move and not
            // from topOf.
            return "Move the " + engine::CardName(move.card) + " " + onto(state, move.to) + ".";
        case solver::MoveKind::TurnPile: return "Turn over the top card of pile " + std::to_string(move.from + 1) + ".";
    }
    return {};
}

}  // namespace

std::string HintWords(const engine::GameState& state, const HelpMove& move) {
    if (const auto* klondike = std::get_if<solver::Move>(&move)) return klondikeWords(state, *klondike);
    return quatroWords(state, std::get<solver::quatro::Move>(move));
}

}  // namespace game
