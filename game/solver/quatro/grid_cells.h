#pragma once
// The grid's cells as the rules see them: where each card may be placed, and which cells the
// rules cannot tell apart. A rule reads a cell only through the cards it may take
// (engine::MayPlaceAt), whether it lies on the border (engine::IsBorderCell) and the card on
// it, never through where it lies or what lies beside it. Cells alike in the first two form a
// class: any shuffle of the cards among the cells of a class, a mirror image of the grid
// among them, maps every play to a play, so positions that differ only so are won alike.
// Worked out from the engine's answers once.
#include <array>
#include <cstdint>

#include "game/engine/cards.h"
#include "game/engine/game_state.h"
#include "game/solver/quatro/move.h"

namespace solver::quatro {

inline constexpr int kGridSize = engine::kQuatroGridSize;
inline constexpr int kCellCount = kGridSize * kGridSize;

// Cells as bits and indices: column by column, as the engine keeps the grid.
using CellSet = std::uint16_t;
constexpr int CellIndex(Cell cell) {
    return cell.column * kGridSize + cell.row;
}
constexpr Cell CellAt(int index) {
    return {.column = static_cast<std::int8_t>(index / kGridSize), .row = static_cast<std::int8_t>(index % kGridSize)};
}

struct GridCells {
    CellSet border = 0;
    // The cells each card may be placed in.
    std::array<CellSet, engine::kCardCount> takes{};
    int classCount = 0;
    std::array<std::uint8_t, kCellCount> classOf{};
    std::array<CellSet, kCellCount> classCells{};
    // The class a card may be placed in only, or -1 when it may go to cells of two classes.
    std::array<std::int8_t, engine::kCardCount> onlyClass{};
};

const GridCells& TheGridCells();

}  // namespace solver::quatro
