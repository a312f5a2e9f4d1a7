#include <gtest/gtest.h>

#include <set>

#include "cardset/card_identity.h"
#include "cardset/cardset.h"

namespace {

using cardset::Suit;

// Card sets hold the faces rank by rank: clubs, diamonds, hearts, spades within each.
TEST(CardIdentity, CodesNameTheFacesInTheFilesOrder) {
    struct Case {
        int code;
        int rank;
        Suit suit;
        bool red;
    };
    const Case cases[] = {
        {0, cardset::kAceRank, Suit::Clubs, false},
        {1, cardset::kAceRank, Suit::Diamonds, true},
        {6, 1, Suit::Hearts, true},
        {39, cardset::kTenRank, Suit::Spades, false},
        {40, cardset::kJackRank, Suit::Clubs, false},
        {46, cardset::kQueenRank, Suit::Hearts, true},
        {49, cardset::kKingRank, Suit::Diamonds, true},
        {51, cardset::kKingRank, Suit::Spades, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(cardset::rankOf(c.code), c.rank);
        EXPECT_EQ(cardset::suitOf(c.code), c.suit);
        EXPECT_EQ(cardset::isRed(c.suit), c.red);
        EXPECT_EQ(cardset::cardCodeOf(c.rank, c.suit), c.code);
    }
    EXPECT_EQ(cardset::kCardCount, 52);
}

// The sheet and a PC set number the same faces differently; every card must find its own
// picture in both, and the four foundation marks must end either variant's pictures.
TEST(CardIdentity, EveryCodeHasItsOwnSheetCellAndPcPicture) {
    std::set<int> cells;
    for (int code = 0; code < cardset::kCardCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(cardset::cardCodeOf(cardset::rankOf(code), cardset::suitOf(code)), code);
        const int cell = cardset::faceCell(code);
        EXPECT_GE(cell, cardset::kFirstFaceCell);
        EXPECT_LT(cell, cardset::kFirstFoundationMarkCell);
        EXPECT_TRUE(cells.insert(cell).second);
        // A PC set's picture p fills the sheet's cell p + kCardBackCell.
        const int picture = cell - cardset::kCardBackCell;
        EXPECT_TRUE(cardset::isPcFacePicture(picture));
        EXPECT_EQ(cardset::cardCodeOfPcPicture(picture), code);
    }
    EXPECT_FALSE(cardset::isPcFacePicture(cardset::kPcBackPicture));
    EXPECT_FALSE(cardset::isPcFacePicture(cardset::kPcFirstFoundationMarkPicture));
    EXPECT_EQ(cardset::kPcFirstFoundationMarkPicture + cardset::kSuitCount, cardset::kPcPictureCount);
    EXPECT_EQ(cardset::kFirstFoundationMarkCell + cardset::kSuitCount, cardset::kAmigaPictureCount);
    EXPECT_LE(cardset::kAmigaPictureCount, cardset::kSheetColumns * cardset::kSheetRows);
}

}  // namespace
