#include "game/solver/safe_moves.h"

#include <algorithm>

namespace solver {

using engine::CardCode;

namespace {

// Turning one card without a limit, every stock card can be had at any time, so a safe one
// might as well go up now.
bool playSafeTalonCard(Position& position, const PlayRules& rules, std::vector<Move>& played) {
    for (int i = 0; i < position.talonSize; ++i) {
        if (!SafeToFoundation(position, position.talon[i])) continue;
        while (position.wasteCount != i + 1) {
            Apply(position, Move{.kind = MoveKind::Stock}, rules);
            played.push_back({.kind = MoveKind::Stock});
        }
        Apply(position, Move{.kind = MoveKind::WasteToFoundation}, rules);
        played.push_back({.kind = MoveKind::WasteToFoundation});
        return true;
    }
    return false;
}

}  // namespace

bool TalonAlwaysReachable(const Position& position, const PlayRules& rules) {
    return rules.cardsPerTurn() == 1 && position.redealsLeft == kUnlimitedRedeals;
}

// No card may be put on an Ace or a Two. A higher card is needed only by the two cards of the
// other colour one rank lower: not when they are up already, nor when they could go straight
// up and so could the cards that might go onto them (the other suit of this card's colour two
// ranks lower; this card's own suit has it up).
bool SafeToFoundation(const Position& position, CardCode card) {
    if (!FoundationTakes(position, card)) return false;
    const int rank = engine::rankOf(card);
    if (rank <= 1) return true;
    const bool red = cardset::isRed(cardset::suitOf(card));
    int lowestOtherColour = engine::kRankCount;
    int otherSuitOfColour = engine::kRankCount;
    for (int suit = 0; suit < engine::kSuitCount; ++suit) {
        const int built = position.foundation[suit];
        if (cardset::isRed(static_cast<cardset::Suit>(suit)) != red) {
            lowestOtherColour = std::min(lowestOtherColour, built);
        } else if (suit != engine::suitIndexOf(card)) {
            otherSuitOfColour = built;
        }
    }
    return lowestOtherColour >= rank || (lowestOtherColour == rank - 1 && otherSuitOfColour >= rank - 2);
}

void TurnFaceDownTops(Position& position, const PlayRules& rules, std::vector<Move>& played) {
    for (int p = 0; p < kPileCount; ++p) {
        if (!position.piles[p].topFaceDown()) continue;
        const Move turn{.kind = MoveKind::TurnPile, .from = static_cast<std::int8_t>(p)};
        Apply(position, turn, rules);
        played.push_back(turn);
    }
}

void PlaySafeCards(Position& position, const PlayRules& rules, bool talonAlwaysReachable, std::vector<Move>& played) {
    for (bool any = true; any;) {
        any = false;
        for (int p = 0; p < kPileCount; ++p) {
            const Pile& pile = position.piles[p];
            if (pile.empty() || !SafeToFoundation(position, pile.top())) continue;
            const Move up{.kind = MoveKind::PileToFoundation, .from = static_cast<std::int8_t>(p)};
            Apply(position, up, rules);
            played.push_back(up);
            any = true;
        }
        if (talonAlwaysReachable) any = playSafeTalonCard(position, rules, played) || any;
    }
}

}  // namespace solver
