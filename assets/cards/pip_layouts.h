#pragma once
// Where the pips of the Ace to the Ten sit, as on real cards: a left, a middle and a right
// column; pips below the middle row are turned upside down.
#include <span>

namespace harrow {

struct PipSpot {
    int column;  // -1 left, 0 middle, 1 right
    int row;     // 0 top to 12 bottom, 6 the middle
};

inline constexpr int kLayoutRows = 12;

std::span<const PipSpot> pipLayout(int rank);  // cardset::kAceRank to cardset::kTenRank

}  // namespace harrow
