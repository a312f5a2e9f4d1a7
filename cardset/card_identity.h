#pragma once
// Which card a card code, a sheet cell or a picture of a card-set file stands for. Card
// sets hold the faces rank by rank, the four suits in turn within each rank, so a card's
// code is its face's place among the faces: rank * 4 + suit, rank 0 the Ace to 12 the King.
// Pure C++: the rules, the converter and the pictures drawn in code name cards by it too.

namespace cardset {

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

inline constexpr int kSuitCount = 4;
inline constexpr Suit kSuits[kSuitCount] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

inline constexpr int kAceRank = 0;
inline constexpr int kTenRank = 9;
inline constexpr int kJackRank = 10;
inline constexpr int kQueenRank = 11;
inline constexpr int kKingRank = 12;
inline constexpr int kRankCount = kKingRank + 1;
inline constexpr int kCardCount = kRankCount * kSuitCount;

constexpr int rankOf(int cardCode) {
    return cardCode / kSuitCount;
}
constexpr Suit suitOf(int cardCode) {
    return static_cast<Suit>(cardCode % kSuitCount);
}
constexpr int cardCodeOf(int rank, Suit suit) {
    return rank * kSuitCount + static_cast<int>(suit);
}

// Clubs and spades are black.
constexpr bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

// The cells of the game's sheet, which are also the pictures of an Amiga set in order:
// 0 unused, 1 the empty pile, 2 the back, 3-54 the faces by card code, 55-58 the
// foundation marks in suit order.
inline constexpr int kEmptyPileCell = 1;
inline constexpr int kCardBackCell = 2;
inline constexpr int kFirstFaceCell = 3;
inline constexpr int kFirstFoundationMarkCell = kFirstFaceCell + kCardCount;
constexpr int faceCell(int cardCode) {
    return kFirstFaceCell + cardCode;
}

// A PC set, and the picture series the converter makes one from, starts at the back:
// its picture p fills sheet cell p + 2, so 0 is the back, 1-52 the faces, 53-56 the marks.
inline constexpr int kPcBackPicture = 0;
inline constexpr int kPcFirstFacePicture = kFirstFaceCell - kCardBackCell;
inline constexpr int kPcFirstFoundationMarkPicture = kFirstFoundationMarkCell - kCardBackCell;
constexpr bool isPcFacePicture(int picture) {
    return picture >= kPcFirstFacePicture && picture < kPcFirstFoundationMarkPicture;
}
constexpr int cardCodeOfPcPicture(int facePicture) {
    return facePicture - kPcFirstFacePicture;
}

}  // namespace cardset
