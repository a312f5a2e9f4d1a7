#include "game/solver/quatro/lost_cause.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace solver::quatro {

namespace {

constexpr int kValueCount = 14;
constexpr int kNever = std::numeric_limits<int>::max();
using ValueCount = std::array<int, kValueCount>;

// What the position holds and what is still to come, counted once for the proofs below. Cards
// to come are numbered by how many turn before them: 0 is the card in hand.
struct Outlook {
    ValueCount onGrid{};
    int empty = 0;
    int toCome = 0;
    // When each value comes, in order.
    std::array<std::array<std::uint8_t, engine::kCardCount>, kValueCount> arrivals{};
    ValueCount arrivalCount{};
    // When the cards kept to each class come, in order.
    std::array<std::array<std::uint8_t, engine::kCardCount>, kCellCount> kept{};
    std::array<int, kCellCount> keptCount{};
    int lastKept = -1;
};

engine::CardCode cardToCome(const Position& position, int later) {
    return later == 0 ? position.inHand : position.coming(later - 1);
}

Outlook outlookOf(const Position& position) {
    const GridCells& cells = TheGridCells();
    Outlook outlook;
    for (engine::CardCode card : position.grid) {
        if (engine::isEmptyCell(card)) {
            ++outlook.empty;
        } else {
            ++outlook.onGrid[engine::quatroValue(card)];
        }
    }
    outlook.toCome = position.cardsToCome();
    for (int later = 0; later < outlook.toCome; ++later) {
        const engine::CardCode card = cardToCome(position, later);
        const int value = engine::quatroValue(card);
        outlook.arrivals[value][outlook.arrivalCount[value]++] = static_cast<std::uint8_t>(later);
        const int only = cells.onlyClass[card];
        if (only >= 0) {
            outlook.kept[only][outlook.keptCount[only]++] = static_cast<std::uint8_t>(later);
            outlook.lastKept = later;
        }
    }
    return outlook;
}

// The value that makes ten with `value`, or 0 for a Ten and for cards that never leave.
int partnerOf(int value) {
    const int partner = kPairSum - value;
    return partner >= 1 && partner < kPairSum ? partner : 0;
}

bool couldLeaveNow(engine::CardCode card, const ValueCount& onGrid) {
    if (LeavesAlone(card)) return true;
    const int value = engine::quatroValue(card);
    const int partner = partnerOf(value);
    return partner != 0 && onGrid[partner] > (partner == value ? 1 : 0);
}

// Until the grid is full again no card leaves it, so each card that turns before then must
// find a free cell as it comes: while pairing, one of the cards there that could leave now.
bool noRoomBeforeNextPairing(const Position& position, const Outlook& outlook) {
    const GridCells& cells = TheGridCells();
    std::array<int, kCellCount> room{};
    for (int index = 0; index < kCellCount; ++index) {
        const engine::CardCode card = position.grid[index];
        if (engine::isEmptyCell(card) || (position.pairing && couldLeaveNow(card, outlook.onGrid))) {
            ++room[cells.classOf[index]];
        }
    }
    // While pairing, at least one card must leave for the card in hand to be placed.
    const int stretch = std::min(position.pairing ? std::max(outlook.empty, 1) : outlook.empty, outlook.toCome);
    for (int later = 0; later < stretch; ++later) {
        const int only = cells.onlyClass[cardToCome(position, later)];
        if (only >= 0 && --room[only] < 0) return true;
    }
    return false;
}

// The most cards of these values that can leave, pairs and Tens, as if all lay on the grid at
// once.
int mostThatCanLeave(const ValueCount& count) {
    int leaving = count[kPairSum];
    for (int value = 1; 2 * value < kPairSum; ++value) leaving += 2 * std::min(count[value], count[kPairSum - value]);
    return leaving + 2 * (count[kPairSum / 2] / 2);
}

// The grid holds every card that turned and has not left. Cards that never leave (face cards)
// pile up; the rest leave only in pairs and Tens, at most as many as their values allow. Lost
// when, up to the last card kept to a class, some card would find the grid full even so.
bool gridOverflows(const Position& position, const Outlook& outlook) {
    ValueCount count = outlook.onGrid;
    int cards = kCellCount - outlook.empty;
    for (int later = 0; later <= outlook.lastKept; ++later) {
        // Before the card comes, only cards already there can have made room for it.
        if (cards + 1 - mostThatCanLeave(count) > kCellCount) return true;
        ++count[engine::quatroValue(cardToCome(position, later))];
        ++cards;
    }
    return false;
}

// A card on a class kept to other cards must leave before the class needs its cell: by the
// time the j-th card kept to the class comes past the free cells there, j of the cards on it
// must have left. A card leaves at a pairing, once the grid has been filled, and, unless it
// is a Ten, with a partner of its own: one on the grid, or the next to come.
bool classBlocked(const Position& position, const Outlook& outlook) {
    const GridCells& cells = TheGridCells();
    const int firstPairing = position.pairing ? 0 : outlook.empty;
    for (int group = 0; group < cells.classCount; ++group) {
        if (outlook.keptCount[group] == 0) continue;
        std::array<int, kCellCount> leaves{};
        int blocking = 0;
        int free = 0;
        ValueCount partnersTaken{};
        for (CellSet rest = cells.classCells[group]; rest != 0; rest &= static_cast<CellSet>(rest - 1)) {
            const engine::CardCode card = position.grid[std::countr_zero(rest)];
            if (engine::isEmptyCell(card)) {
                ++free;
                continue;
            }
            if (cells.onlyClass[card] == group) continue;
            const int value = engine::quatroValue(card);
            const int partner = partnerOf(value);
            int when = kNever;
            if (LeavesAlone(card) || (partner == value && couldLeaveNow(card, outlook.onGrid))) {
                when = firstPairing;
            } else if (partner == value) {
                if (outlook.arrivalCount[partner] > 0) when = std::max(outlook.arrivals[partner][0] + 1, firstPairing);
            } else if (partner != 0) {
                // Cards of one value on the class need partners of their own.
                const int nth = partnersTaken[partner]++ - outlook.onGrid[partner];
                if (nth < 0) {
                    when = firstPairing;
                } else if (nth < outlook.arrivalCount[partner]) {
                    when = std::max(outlook.arrivals[partner][nth] + 1, firstPairing);
                }
            }
            leaves[blocking++] = when;
        }
        std::sort(leaves.begin(), leaves.begin() + blocking);
        for (int j = 0; j < blocking && free + j < outlook.keptCount[group]; ++j) {
            if (leaves[j] > outlook.kept[group][free + j]) return true;
        }
    }
    return false;
}

}  // namespace

bool CannotBeWon(const Position& position) {
    const Outlook outlook = outlookOf(position);
    return noRoomBeforeNextPairing(position, outlook) || gridOverflows(position, outlook) ||
           classBlocked(position, outlook);
}

}  // namespace solver::quatro
