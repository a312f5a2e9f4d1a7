#pragma once
// One byte per card wherever it lies: 0-51 face up (rank * 4 + suit, rank 0 Ace ... 12 King),
// the same + 64 face down, 255 an empty cell. Suits 0 and 3 share one colour, 1 and 2 the other.
#include <cstdint>

namespace engine {

using CardCode = std::uint8_t;

inline constexpr CardCode kNoCard = 255;
inline constexpr int kFaceDownOffset = 64;
inline constexpr int kCardCount = 52;
inline constexpr int kSuitCount = 4;
inline constexpr int kAceRank = 0;
inline constexpr int kTenRank = 9;
inline constexpr int kJackRank = 10;
inline constexpr int kQueenRank = 11;
inline constexpr int kKingRank = 12;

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

constexpr int rankOf(CardCode c) {
    return c / kSuitCount;
}
constexpr int suitOf(CardCode c) {
    return c % kSuitCount;
}
constexpr CardCode cardOf(int rank, int suit) {
    return static_cast<CardCode>(rank * kSuitCount + suit);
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

// Suits 0 + 3 and 1 + 2 add up to 3: those pairs, and a suit with itself, share a colour.
constexpr bool haveOtherColours(CardCode a, CardCode b) {
    return suitOf(a) + suitOf(b) != 3 && suitOf(a) != suitOf(b);
}

// Ace 1, Two to Ten 2-10, Jack 11, Queen 12, King 13.
constexpr int quatroValue(CardCode c) {
    return (c + 4) / 4;
}

}  // namespace engine
