#pragma once
// A Quatro position in the solver's compact form: the grid, the card in hand, the stock in the
// order the engine turns it, and whether cards are being paired. The solver plays on this
// form; the rules here are the engine's, move for move, and the tests hold the two to that.
#include <array>
#include <cstdint>
#include <vector>

#include "game/engine/game_state.h"
#include "game/solver/quatro/grid_cells.h"
#include "game/solver/quatro/move.h"

namespace solver::quatro {

// Two cards whose values add up to ten leave the grid together, a Ten alone (Ace 1).
inline constexpr int kPairSum = 10;
inline bool LeaveTogether(engine::CardCode a, engine::CardCode b) {
    return engine::quatroValue(a) + engine::quatroValue(b) == kPairSum;
}
inline bool LeavesAlone(engine::CardCode card) {
    return engine::quatroValue(card) == kPairSum;
}

// Empty cells and the stock past its cards hold engine::kNoCard, so that equal positions
// compare equal.
struct Position {
    std::array<engine::CardCode, kCellCount> grid;  // by CellIndex
    engine::CardCode inHand = engine::kNoCard;
    // The cards still to turn after the one in hand: stock[0 .. stockCount-1], the next last.
    std::array<engine::CardCode, engine::kCardCount> stock;
    std::uint8_t stockCount = 0;
    // The grid was full and no empty cell has been clicked since: pairs and Tens may leave.
    bool pairing = false;

    Position() {
        grid.fill(engine::kNoCard);
        stock.fill(engine::kNoCard);
    }
    engine::CardCode at(Cell cell) const { return grid[CellIndex(cell)]; }
    // Every border cell holds a face card.
    bool won() const;
    int cardsToCome() const { return stockCount + (engine::isEmptyCell(inHand) ? 0 : 1); }
    // The card that turns `later` cards after the one in hand, or none.
    engine::CardCode coming(int later) const {
        return later < stockCount ? stock[stockCount - 1 - later] : engine::kNoCard;
    }
    friend bool operator==(const Position&, const Position&) = default;
};

// The game's position; a card marked for pairing is left out (a position is taken between
// moves).
Position PositionOf(const engine::GameState& state);

// Every move the game accepts here, each once: a pair with its cells in reading order. Accepted
// means the cards move: an empty cell the card in hand may not go to, clicked while pairing,
// only ends the pairing, which placing the card ends as well, so that click is no move.
std::vector<Move> LegalMoves(const Position& position);
bool IsLegal(const Position& position, const Move& move);
// Plays a legal move.
void Apply(Position& position, const Move& move);

}  // namespace solver::quatro
