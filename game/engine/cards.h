#pragma once
// One byte per card wherever it lies: 0-51 face up (the card set's card code), the same + 64
// face down, 255 an empty cell. Suits are numbered as in the card set.
#include <cstdint>

#include "cardset/card_identity.h"

namespace engine {

using CardCode = std::uint8_t;

inline constexpr CardCode kNoCard = 255;
inline constexpr int kFaceDownOffset = 64;
using cardset::kAceRank;
using cardset::kCardCount;
using cardset::kJackRank;
using cardset::kKingRank;
using cardset::kQueenRank;
using cardset::kRankCount;
using cardset::kSuitCount;
using cardset::kTenRank;

constexpr bool isEmptyCell(CardCode c) {
    return c == kNoCard;
}
constexpr bool isFaceUp(CardCode c) {
    return c < kCardCount;
}
constexpr bool isFaceDown(CardCode c) {
    return c >= kFaceDownOffset && c < kFaceDownOffset + kCardCount;
}
constexpr CardCode faceDown(CardCode faceUpCode) {
    return static_cast<CardCode>(faceUpCode + kFaceDownOffset);
}
constexpr CardCode turnedUp(CardCode faceDownCode) {
    return static_cast<CardCode>(faceDownCode - kFaceDownOffset);
}

using cardset::rankOf;
// The suit as a number 0-3 (C D H S), to index what is kept per suit; cardset::suitOf names it.
constexpr int suitIndexOf(CardCode c) {
    return static_cast<int>(cardset::suitOf(c));
}
constexpr CardCode cardOf(int rank, int suit) {
    return static_cast<CardCode>(cardset::cardCodeOf(rank, static_cast<cardset::Suit>(suit)));
}

constexpr bool isAce(CardCode c) {
    return c < kSuitCount;
}
constexpr bool isKing(CardCode c) {
    return isFaceUp(c) && rankOf(c) == kKingRank;
}
constexpr bool isFaceCard(CardCode c) {
    return isFaceUp(c) && rankOf(c) >= kJackRank;
}

constexpr bool haveOtherColours(CardCode a, CardCode b) {
    return cardset::isRed(cardset::suitOf(a)) != cardset::isRed(cardset::suitOf(b));
}

// Ace 1, Two to Ten 2-10, Jack 11, Queen 12, King 13.
constexpr int quatroValue(CardCode c) {
    return (c + 4) / 4;
}

}  // namespace engine
