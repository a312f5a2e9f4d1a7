#include "game/solver/position_key.h"

namespace solver {

namespace {

std::uint64_t mixed(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// A pile with face-down cards also names its place and how many lie down: those cards are
// known only by where they lie.
std::uint64_t pileCode(const Pile& pile, int place) {
    if (pile.empty()) return 0;
    std::uint64_t code = pile.down > 0 ? static_cast<std::uint64_t>(place + 1) | (std::uint64_t{pile.down} << 3) : 0;
    for (int i = pile.down; i < pile.size; ++i) code = (code << 6 | code >> 58) * 0x100000001b3ULL ^ pile.cards[i];
    return code;
}

// Turning one card, every place comes round; turning three, the places a turn-over starts
// from do, and the others lead into them.
int talonPlace(const Position& position, const PlayRules& rules) {
    if (position.redealsLeft != kUnlimitedRedeals) return position.wasteCount;
    const bool onRound = position.wasteCount % rules.cardsPerTurn() == 0 || position.stockEmpty();
    return onRound ? 0 : position.wasteCount;
}

}  // namespace

std::uint64_t KeyOf(const Position& position, const PlayRules& rules) {
    std::uint64_t key = 0;
    for (int p = 0; p < kPileCount; ++p) key += mixed(pileCode(position.piles[p], p));
    std::uint64_t talonCards = 0;
    for (int i = 0; i < position.talonSize; ++i) talonCards |= std::uint64_t{1} << position.talon[i];
    const std::uint64_t talon =
        talonCards | std::uint64_t(talonPlace(position, rules)) << 52 | std::uint64_t(position.redealsLeft + 1) << 58;
    return key + mixed(mixed(talon));
}

}  // namespace solver
