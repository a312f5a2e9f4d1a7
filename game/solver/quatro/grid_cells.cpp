/*
 * Asks the engine about every cell and card once, on the first call, and keeps the result as one
 * constant table shared by later callers. Each cell is boiled down to a bit signature; cells with
 * equal signatures get the same class, numbered in the order first met going through the cell
 * indices. The cards are matched to classes last, since that needs the finished cell sets.
 */
#include "game/solver/quatro/grid_cells.h"

#include "game/engine/quatro.h"

namespace solver::quatro {

namespace {

// Bit c: card c may be placed here; the bit above the cards: a border cell.
std::uint64_t signatureOf(Cell cell) {
    std::uint64_t signature = engine::IsBorderCell(cell.column, cell.row) ? std::uint64_t{1} << engine::kCardCount : 0;
    for (int card = 0; card < engine::kCardCount; ++card) {
        if (engine::MayPlaceAt(static_cast<engine::CardCode>(card), cell.column, cell.row)) {
            signature |= std::uint64_t{1} << card;
        }
    }
    return signature;
}

GridCells workedOut() {
    GridCells cells;
    std::array<std::uint64_t, kCellCount> classSignature{};
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = CellAt(index);
        const std::uint64_t signature = signatureOf(cell);
        if (engine::IsBorderCell(cell.column, cell.row)) cells.border |= static_cast<CellSet>(1u << index);
        // Ending at `classCount` means the signature is new and opens a class. There are never
        // more classes than cells, so the arrays cannot overflow.
        int found = 0;
        while (found < cells.classCount && classSignature[found] != signature) ++found;
        if (found == cells.classCount) classSignature[cells.classCount++] = signature;
        cells.classOf[index] = static_cast<std::uint8_t>(found);
        cells.classCells[found] |= static_cast<CellSet>(1u << index);
        for (int card = 0; card < engine::kCardCount; ++card) {
            if ((signature >> card) & 1) cells.takes[card] |= static_cast<CellSet>(1u << index);
        }
    }
    for (int card = 0; card < engine::kCardCount; ++card) {
        cells.onlyClass[card] = -1;
        for (int group = 0; group < cells.classCount; ++group) {
            // Nothing is left when all the card's cells lie in this class: cells 0110 against
            // class 0110 leave 0, but 0111 leaves 0001, a cell elsewhere.
            if ((cells.takes[card] & ~cells.classCells[group]) == 0)
                cells.onlyClass[card] = static_cast<std::int8_t>(group);
        }
    }
    return cells;
}

}  // namespace

const GridCells& TheGridCells() {
    static const GridCells cells = workedOut();
    return cells;
}

}  // namespace solver::quatro
