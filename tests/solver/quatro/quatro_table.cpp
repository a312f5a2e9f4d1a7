/*
 * Builds Quatro game states from readable layouts and plays single moves on real tables, so that
 * tests can compare the solver with the game itself. LaidOut turns a layout into a state,
 * QuatroTable puts a state on a table, and GameAfter does so for one move and hands back the
 * result.
 */
#include "tests/solver/quatro/quatro_table.h"

#include "game/engine/geometry.h"
#include "game/engine/quatro.h"
#include "game/solver/quatro/table_moves.h"
#include "tests/support/card_notation.h"
#include "tests/support/table_test_access.h"

namespace quatrotest {

using cardnotation::card;

engine::GameState LaidOut(const Layout& layout) {
    engine::GameState state;
    engine::ApplyGeometry(state, engine::QuatroGeometry(3));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const engine::CardCode cell = card(layout.rows[row][column]);
            engine::GridCell(state, column, row) = cell;
            if (!engine::isEmptyCell(cell)) ++state.PlacedCount;
        }
    }
    engine::CurrentCard(state) = card(layout.hand);
    const int stockCount = static_cast<int>(layout.coming.size());
    // The stock is turned from its end, so the cards go in backwards: with three coming, the first
    // lands in Stock[2].
    for (int i = 0; i < stockCount; ++i) state.Stock[stockCount - 1 - i] = card(layout.coming[i]);
    // Holds the index of the last stock card, not the number of cards: 2 for three cards, -1 for
    // none.
    state.StockCount = static_cast<std::int8_t>(stockCount - 1);
    state.QuatroPhase = layout.pairing ? 1 : 0;
    // Reads the grid, so it has to come after the cells are filled.
    state.QuatroOver = engine::QuatroBorderComplete(state) ? 1 : 0;
    return state;
}

QuatroTable::QuatroTable(const engine::GameState& state) {
    settings_.setVariantSetting(engine::GameVariant::Quatro);
    settings_.setDragAndDrop(engine::InputMode::CardSelect);
    engine::TableTestAccess::state(table_) = state;
}

std::vector<solver::quatro::Cell> AllCells() {
    std::vector<solver::quatro::Cell> cells;
    for (std::int8_t row = 0; row < 4; ++row) {
        for (std::int8_t column = 0; column < 4; ++column) cells.push_back({.column = column, .row = row});
    }
    return cells;
}

std::vector<solver::quatro::Move> MovesToTry() {
    using solver::quatro::Cell;
    using solver::quatro::MoveKind;
    const std::vector<Cell> cells = AllCells();
    std::vector<solver::quatro::Move> moves;
    for (const Cell a : cells) {
        moves.push_back({.kind = MoveKind::Place, .first = a, .second = {}});
        moves.push_back({.kind = MoveKind::Ten, .first = a, .second = {}});
        for (const Cell b : cells) {
            // A cell can't pair with itself, which leaves 16 * 15 = 240 pairs besides 16 Place and
            // 16 Ten moves.
            if (!(a == b)) moves.push_back({.kind = MoveKind::Pair, .first = a, .second = b});
        }
    }
    return moves;
}

std::optional<engine::GameState> GameAfter(const engine::GameState& state, const solver::quatro::Move& move) {
    // A new table for each call leaves the caller's state untouched, so many moves can be tried
    // from the same one.
    QuatroTable table(state);
    if (!solver::quatro::PlayOnTable(table.table(), move)) return std::nullopt;
    return table.table().state();
}

}  // namespace quatrotest
