#include "game/solver/quatro/position_key.h"

#include <algorithm>
#include <array>
#include <bit>

namespace solver::quatro {

namespace {

// A cell reads as 0 when empty, else as its card's value, 1 (Ace) to 13 (King).
constexpr int kCellValues = 14;

// binomial[n][k] for every n and k a rank below needs.
constexpr int kLargestN = kCellValues + kCellCount;
constexpr auto kBinomial = [] {
    std::array<std::array<std::uint64_t, kCellCount + 1>, kLargestN + 1> binomial{};
    for (int n = 0; n <= kLargestN; ++n) {
        binomial[n][0] = 1;
        for (int k = 1; k <= std::min(n, kCellCount); ++k) binomial[n][k] = binomial[n - 1][k - 1] + binomial[n - 1][k];
    }
    return binomial;
}();

int valueOf(engine::CardCode card) {
    return engine::isEmptyCell(card) ? 0 : engine::quatroValue(card);
}

// The sorted values v0 <= v1 <= ... of n cells, numbered 0 .. C(14 + n - 1, n) - 1: the
// multiset's place in the combinatorial number system.
std::uint64_t rankOfSorted(const int* values, int count) {
    std::uint64_t rank = 0;
    for (int i = 0; i < count; ++i) rank += kBinomial[values[i] + i][i + 1];
    return rank;
}

std::uint64_t multisetsOf(int count) {
    return kBinomial[kCellValues + count - 1][count];
}

}  // namespace

// The four classes of four cells make 2380^4 < 2^45 grids; times 53 counts of cards to come
// and two phases, the key stays below 2^52.
std::uint64_t KeyOf(const Position& position) {
    const GridCells& cells = TheGridCells();
    std::uint64_t key = 0;
    for (int group = 0; group < cells.classCount; ++group) {
        std::array<int, kCellCount> values{};
        int count = 0;
        for (CellSet rest = cells.classCells[group]; rest != 0; rest &= static_cast<CellSet>(rest - 1)) {
            values[count++] = valueOf(position.grid[std::countr_zero(rest)]);
        }
        std::sort(values.begin(), values.begin() + count);
        key = key * multisetsOf(count) + rankOfSorted(values.data(), count);
    }
    key = key * (engine::kCardCount + 1) + static_cast<std::uint64_t>(position.cardsToCome());
    return key * 2 + (position.pairing ? 1 : 0);
}

}  // namespace solver::quatro
