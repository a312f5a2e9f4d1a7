#include "game/solver/quatro/search_moves.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <limits>

namespace solver::quatro {

namespace {

constexpr int kValueCount = 14;

struct Choice {
    Move move;
    int priority;
};

// How many cards turn before the next one that may go to cells of the class only; for a
// class no card is kept to, more than any stock.
std::array<int, kCellCount> turnsToNextOwnCard(const Position& position) {
    const GridCells& cells = TheGridCells();
    std::array<int, kCellCount> turns;
    turns.fill(std::numeric_limits<int>::max());
    for (int later = position.cardsToCome() - 1; later >= 0; --later) {
        const engine::CardCode card = later == 0 ? position.inHand : position.coming(later - 1);
        const int only = cells.onlyClass[card];
        if (only >= 0) turns[only] = later;
    }
    return turns;
}

// A card leaving a class that cards are kept to makes room for them.
int leavingPriority(const GridCells& cells, int index, const std::array<int, kCellCount>& nextOwn) {
    return nextOwn[cells.classOf[index]] == std::numeric_limits<int>::max() ? 0 : 1;
}

void addRemovals(const Position& position, const std::array<int, kCellCount>& nextOwn, std::vector<Choice>& choices) {
    const GridCells& cells = TheGridCells();
    // A card by its class and value; a pair by both of its cards'.
    const auto kindOf = [&](int index) {
        return cells.classOf[index] * kValueCount + engine::quatroValue(position.grid[index]);
    };
    std::bitset<kCellCount * kValueCount> tens;
    std::bitset<kCellCount * kValueCount * kCellCount * kValueCount> pairs;
    for (int a = 0; a < kCellCount; ++a) {
        const engine::CardCode card = position.grid[a];
        if (engine::isEmptyCell(card)) continue;
        if (LeavesAlone(card)) {
            if (tens.test(kindOf(a))) continue;
            tens.set(kindOf(a));
            choices.push_back(
                {{.kind = MoveKind::Ten, .first = CellAt(a), .second = {}}, leavingPriority(cells, a, nextOwn)});
            continue;
        }
        for (int b = a + 1; b < kCellCount; ++b) {
            if (engine::isEmptyCell(position.grid[b]) || !LeaveTogether(card, position.grid[b])) continue;
            const int low = std::min(kindOf(a), kindOf(b));
            const int high = std::max(kindOf(a), kindOf(b));
            if (pairs.test(low * kCellCount * kValueCount + high)) continue;
            pairs.set(low * kCellCount * kValueCount + high);
            choices.push_back({{.kind = MoveKind::Pair, .first = CellAt(a), .second = CellAt(b)},
                               leavingPriority(cells, a, nextOwn) + leavingPriority(cells, b, nextOwn)});
        }
    }
}

// Removals come before places. A card for any cell that must wait for a partner goes first
// where no card is kept to; one that can leave at the next pairing (a Ten, or a card whose
// partner lies on the grid) keeps those cells for others. Else it goes to the class whose next
// kept card is furthest off, giving most time to clear the cell again.
void addPlaces(const Position& position, const std::array<int, kCellCount>& nextOwn, std::vector<Choice>& choices) {
    if (engine::isEmptyCell(position.inHand)) return;
    const GridCells& cells = TheGridCells();
    const CellSet takes = cells.takes[position.inHand];
    bool canLeaveSoon = LeavesAlone(position.inHand);
    for (engine::CardCode card : position.grid) {
        if (!engine::isEmptyCell(card) && LeaveTogether(card, position.inHand)) canLeaveSoon = true;
    }
    for (int group = 0; group < cells.classCount; ++group) {
        for (CellSet rest = static_cast<CellSet>(takes & cells.classCells[group]); rest != 0;
             rest &= static_cast<CellSet>(rest - 1)) {
            const int index = std::countr_zero(rest);
            if (!engine::isEmptyCell(position.grid[index])) continue;
            const bool keptToNone = nextOwn[group] == std::numeric_limits<int>::max();
            const int distance = keptToNone ? (canLeaveSoon ? -1 : engine::kCardCount) : nextOwn[group];
            choices.push_back(
                {{.kind = MoveKind::Place, .first = CellAt(index), .second = {}}, -2 * engine::kCardCount + distance});
            break;
        }
    }
}

}  // namespace

void AddSearchMoves(const Position& position, std::vector<Move>& moves) {
    if (position.won()) return;
    const auto nextOwn = turnsToNextOwnCard(position);
    std::vector<Choice> choices;
    if (position.pairing) addRemovals(position, nextOwn, choices);
    addPlaces(position, nextOwn, choices);
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.priority > b.priority; });
    for (const Choice& choice : choices) moves.push_back(choice.move);
}

}  // namespace solver::quatro
