#pragma once
// The deal numbers the golden file fixes, and the cards it fixes for each.
#include <array>
#include <cstdint>
#include <vector>

namespace dealnumbers {

// A thousand numbers over the whole range, with 0, the known deal and the largest.
std::vector<std::uint32_t> kNumbers();
// Klondike: the first card dealt and the last card the stock turns; Quatro: the first card
// in hand and the last card the stock turns.
std::array<int, 4> cardsOf(std::uint32_t number);

}  // namespace dealnumbers
