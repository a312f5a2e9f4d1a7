/*
 * Proves some positions lost by playing a looser game in which possibilities are only ever gained.
 * LooseGame records where each card lies, then everyCardCanGoUp repeats settle over the cards in
 * play until no set grows. If a card still cannot reach its foundation under these generous rules,
 * it cannot under the real ones. The answer is one-sided: false from CannotBeWon does not mean the
 * position can be won.
 */
#include "game/solver/lost_cause.h"

#include <array>
#include <cstdint>

namespace solver {

using engine::CardCode;

namespace {

constexpr int kNowhere = -1;
// One past the last pile number, so it cannot be mistaken for a pile.
constexpr int kInTalon = kPileCount;

using Cards = std::uint64_t;

constexpr Cards bit(CardCode card) {
    // The one must be 64 bits wide, since card codes go beyond what a 32-bit shift allows.
    return Cards{1} << card;
}

class LooseGame {
public:
    explicit LooseGame(const Position& position) : position_(position) {
        place_.fill(kNowhere);
        for (int p = 0; p < kPileCount; ++p) {
            for (int k = 0; k < position.piles[p].size; ++k) {
                const CardCode card = position.piles[p].cards[k];
                place_[card] = p;
                index_[card] = static_cast<std::uint8_t>(k);
                inPlay_ |= bit(card);
            }
        }
        for (int i = 0; i < position.talonSize; ++i) {
            place_[position.talon[i]] = kInTalon;
            inPlay_ |= bit(position.talon[i]);
        }
    }

    bool everyCardCanGoUp() {
        for (bool changed = true; changed;) {
            changed = false;
            for (CardCode card = 0; card < engine::kCardCount; ++card) {
                // settle stands first so that it runs even when changed is already true.
                if ((inPlay_ & bit(card)) != 0) changed = settle(card) || changed;
            }
        }
        return (up_ & inPlay_) == inPlay_;
    }

private:
    // A card found in neither a pile nor the talon counts as already up.
    bool onFoundation(CardCode card) const { return (inPlay_ & bit(card)) == 0; }

    bool predecessorUp(CardCode card) const {
        if (engine::isAce(card)) return true;
        // Codes of one suit lie kSuitCount apart, so this is the next lower rank; aces have
        // returned already.
        const CardCode predecessor = static_cast<CardCode>(card - engine::kSuitCount);
        return onFoundation(predecessor) || (up_ & bit(predecessor)) != 0;
    }

    // A card it could go onto may come free on the tableau; a King may find an empty pile.
    bool placeMayOpen(CardCode card) const {
        if (engine::isKing(card)) return true;
        const int rank = engine::rankOf(card);
        for (int suit = 0; suit < engine::kSuitCount; ++suit) {
            const CardCode parent = engine::cardOf(rank + 1, suit);
            if (engine::haveOtherColours(parent, card) && !onFoundation(parent) && (open_ & bit(parent)) != 0) {
                return true;
            }
        }
        return false;
    }

    // Whether the cards covering this one may all go.
    bool uncoverable(CardCode card) const {
        const Pile& pile = position_.piles[place_[card]];
        const int index = index_[card];
        // Looking one card up is enough, as that card's away bit already accounts for those above
        // it.
        return index == pile.size - 1 || (away_ & bit(pile.cards[index + 1])) != 0;
    }

    bool settle(CardCode card) {
        const Cards up = up_;
        const Cards open = open_;
        const Cards away = away_;
        const bool canGoUp = predecessorUp(card);
        const bool placeOpens = placeMayOpen(card);
        // A talon card is taken as always reachable, whatever the drawing rules.
        if (place_[card] == kInTalon) {
            if (canGoUp) up_ |= bit(card);
            if (placeOpens) open_ |= bit(card);
        } else {
            const bool freeAbove = uncoverable(card);
            // A face-up card can move with everything on it. With down = 3 in a pile of five, card
            // 3 can take card 4 along, but card 2 must wait until card 3 may leave.
            const bool headsRun = index_[card] >= position_.piles[place_[card]].down;
            const bool leaves = (headsRun && placeOpens) || (freeAbove && (canGoUp || placeOpens));
            if (leaves) away_ |= bit(card);
            // A card that leaves with its run may be uncovered elsewhere later, so leaving counts
            // as well as being free here.
            if (canGoUp && (freeAbove || leaves)) up_ |= bit(card);
            if (freeAbove || leaves) open_ |= bit(card);
        }
        return up != up_ || open != open_ || away != away_;
    }

    const Position& position_;
    std::array<int, engine::kCardCount> place_{};
    std::array<std::uint8_t, engine::kCardCount> index_{};
    Cards inPlay_ = 0;
    Cards up_ = 0;    // may reach its foundation
    Cards open_ = 0;  // may lie uncovered on the tableau, for a card to go onto
    Cards away_ = 0;  // may leave its place in its pile, uncovering the card under it
};

}  // namespace

bool CannotBeWon(const Position& position) {
    return !LooseGame(position).everyCardCanGoUp();
}

}  // namespace solver
