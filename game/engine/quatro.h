#pragma once
// Quatro: cards from the stock are placed one by one into a 4 x 4 grid (Kings only in the
// corners, Queens only in the middle of the top and bottom rows, Jacks only in the middle of
// the side columns). A full grid starts pairing: two cards adding up to ten, or a single Ten,
// leave the grid, until a click on an empty cell places again. The game is won when every
// border cell holds a face card.
#include <vector>

#include "game/engine/game_context.h"
#include "game/engine/geometry.h"

namespace engine {

inline constexpr int kGridFirstColumn = 2;  // grid column p is table column p + 2
inline constexpr int kCurrentCardColumn = 0;
inline constexpr int kCurrentCardRow = 1;

// The card in hand, waiting to be placed (none once the stock is used up).
inline CardCode& CurrentCard(GameState& state) {
    return state.Waste[0];
}
inline CardCode CurrentCard(const GameState& state) {
    return state.Waste[0];
}
inline CardCode& GridCell(GameState& state, int column, int row) {
    return state.Tableau[column][row];
}
inline CardCode GridCell(const GameState& state, int column, int row) {
    return state.Tableau[column][row];
}

// Kings, Queens and Jacks only in their own border cells; any other card anywhere.
bool MayPlaceAt(CardCode card, int column, int row);
// An empty cell that a face card in hand may go to; the table lightens these.
bool IsFreeCellFor(const GameState& state, CardCode card, int column, int row);
bool IsBorderCell(int column, int row);
bool QuatroBorderComplete(const GameState& state);
// The slots of the empty cells that the face card in hand may go to; none for other cards.
std::vector<TableSlot> FreeSlotsForCardInHand(const GameState& state);

namespace rules {
// One left click at table pixel (x, y); ignored once the game is won.
void QuatroClick(GameContext game, int x, int y);
}  // namespace rules

}  // namespace engine
