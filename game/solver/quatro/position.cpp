/*
 * Plays Quatro's rules on the compact position. PositionOf takes a snapshot of the engine's state,
 * IsLegal judges a single move, LegalMoves puts every candidate through IsLegal, and Apply changes
 * the position in place without asking whether the move is legal. The `pairing` flag links the
 * moves: a placement sets it anew, while removals leave it alone, so several can follow one
 * another.
 */
#include "game/solver/quatro/position.h"

#include <algorithm>
#include <iterator>

#include "game/engine/quatro.h"

namespace solver::quatro {

using engine::CardCode;

namespace {

bool inGrid(Cell cell) {
    return cell.column >= 0 && cell.column < kGridSize && cell.row >= 0 && cell.row < kGridSize;
}

// The bounds come first because `at` indexes the grid unchecked.
bool holdsCard(const Position& position, Cell cell) {
    return inGrid(cell) && !engine::isEmptyCell(position.at(cell));
}

bool gridFull(const Position& position) {
    return std::none_of(position.grid.begin(), position.grid.end(), engine::isEmptyCell);
}

// The grid's cells as a player reads them, row by row.
std::array<Cell, kCellCount> readingOrder() {
    std::array<Cell, kCellCount> cells{};
    for (int i = 0; i < kCellCount; ++i) {
        // Row by row here, unlike CellIndex, which runs column by column: i = 1 is column 1, row
        // 0, whose CellIndex is 4.
        cells[i] = {.column = static_cast<std::int8_t>(i % kGridSize), .row = static_cast<std::int8_t>(i / kGridSize)};
    }
    return cells;
}

}  // namespace

bool Position::won() const {
    const CellSet border = TheGridCells().border;
    for (int index = 0; index < kCellCount; ++index) {
        if ((border >> index & 1) && !engine::isFaceCard(grid[index])) return false;
    }
    return true;
}

Position PositionOf(const engine::GameState& state) {
    Position position;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = CellAt(index);
        position.grid[index] = engine::GridCell(state, cell.column, cell.row);
    }
    position.inHand = engine::CurrentCard(state);
    // The engine's count is the index of the last stock card, so 10 means eleven cards and -1
    // none. Slots past the copied cards keep the kNoCard set by the constructor, which comparing
    // positions relies on.
    position.stockCount = static_cast<std::uint8_t>(std::max(state.StockCount + 1, 0));
    std::copy(state.Stock, state.Stock + position.stockCount, position.stock.begin());
    position.pairing = state.QuatroPhase == 1;
    return position;
}

bool IsLegal(const Position& position, const Move& move) {
    // A won position has no legal moves, so LegalMoves returns an empty list for it.
    if (position.won()) return false;
    switch (move.kind) {
        case MoveKind::Place:
            // The hand must be known to hold a card before it serves as an index into `takes`. The
            // phase is not asked about: a card may also be placed while pairing, once a cell is
            // free.
            return inGrid(move.first) && engine::isEmptyCell(position.at(move.first)) &&
                   !engine::isEmptyCell(position.inHand) &&
                   (TheGridCells().takes[position.inHand] >> CellIndex(move.first) & 1);
        case MoveKind::Ten:
            return position.pairing && holdsCard(position, move.first) && LeavesAlone(position.at(move.first));
        case MoveKind::Pair:
            // Without the test for distinct cells a Five could pair with itself, as 5 + 5 makes
            // ten.
            return position.pairing && move.first != move.second && holdsCard(position, move.first) &&
                   holdsCard(position, move.second) && LeaveTogether(position.at(move.first), position.at(move.second));
    }
    return false;
}

std::vector<Move> LegalMoves(const Position& position) {
    static const std::array<Cell, kCellCount> cells = readingOrder();
    std::vector<Move> moves;
    for (const Cell cell : cells) {
        const Move place{.kind = MoveKind::Place, .first = cell, .second = {}};
        if (IsLegal(position, place)) moves.push_back(place);
    }
    for (const Cell cell : cells) {
        const Move ten{.kind = MoveKind::Ten, .first = cell, .second = {}};
        if (IsLegal(position, ten)) moves.push_back(ten);
    }
    for (auto first = cells.begin(); first != cells.end(); ++first) {
        // Starting after `first` tries each pair of cells in one order only, 120 pairs for 16
        // cells.
        for (auto second = std::next(first); second != cells.end(); ++second) {
            const Move pair{.kind = MoveKind::Pair, .first = *first, .second = *second};
            if (IsLegal(position, pair)) moves.push_back(pair);
        }
    }
    return moves;
}

// The move must have passed IsLegal for this very position; the cells are used as indices without
// a check.
void Apply(Position& position, const Move& move) {
    CardCode& first = position.grid[CellIndex(move.first)];
    switch (move.kind) {
        case MoveKind::Place:
            first = position.inHand;
            if (position.stockCount > 0) {
                --position.stockCount;
                // The next card is the last one: with three left the count drops to 2 and stock[2]
                // comes to hand. Its slot is then cleared, or equal positions would compare as
                // different.
                position.inHand = position.stock[position.stockCount];
                position.stock[position.stockCount] = engine::kNoCard;
            } else {
                position.inHand = engine::kNoCard;
            }
            // After a pair leaves a full grid, placing one card still leaves a gap and ends the
            // pairing. After a lone Ten leaves, the next card fills the grid again and pairing
            // goes on.
            position.pairing = gridFull(position);
            break;
        case MoveKind::Pair:
            first = engine::kNoCard;
            position.grid[CellIndex(move.second)] = engine::kNoCard;
            break;
        case MoveKind::Ten: first = engine::kNoCard; break;
    }
}

}  // namespace solver::quatro
