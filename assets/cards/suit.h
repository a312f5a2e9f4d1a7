#pragma once
// The four suits in the order of the card-set file: faces run clubs, diamonds, hearts,
// spades within each rank.
#include <QRgb>

#include "card_picture.h"

namespace harrow {

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

inline constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

constexpr bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}
constexpr QRgb suitColour(Suit suit) {
    return isRed(suit) ? kCardRed : kInk;
}

}  // namespace harrow
