/*
 * Checks the Quatro variant, which is played on a grid of four by four cells. While QuatroPhase is
 * 0, a click puts the card in hand on a free cell and draws the next one; face cards are bound to
 * certain border cells. With sixteen cards down the phase becomes 1, and clicks take away single
 * Tens or two cards adding to ten until a card is placed on a freed cell. Getting the twelve face
 * cards into their cells wins. The helpers fix the order of the stock, so that a test can tell
 * which card is in hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::CardCode;
using enginetest::card;
using enginetest::TableFixture;
using Lines = std::vector<std::string>;

// A Quatro table on class 3 whose stock turns `order` first (the first listed is in hand).
TableFixture quatroWith(const std::vector<std::string>& order) {
    TableFixture t;
    t.settings.setVariantSetting(engine::GameVariant::Quatro);
    t.settings.setDragAndDrop(engine::InputMode::CardSelect);
    engine::ApplyGeometry(t.state, engine::QuatroGeometry(3));
    const engine::DeckOrder deck = enginetest::quatroDeckTurning(order);
    // The deal uses a prepared deck instead of a shuffled one, so the same cards come in the same
    // order on each run.
    engine::TableTestAccess::dealQuatroFrom(t.table, deck);
    return t;
}

// Fills the grid row by row from sixteen plain cards, then `then` turns.
TableFixture fullGrid(const std::vector<std::string>& sixteen, const std::vector<std::string>& then = {}) {
    // The sixteen must not include face cards: one that is refused stays in hand, and the clicks
    // after it would keep offering it. Once the grid is full, the first card of `then` is the one
    // in hand.
    std::vector<std::string> order = sixteen;
    order.insert(order.end(), then.begin(), then.end());
    TableFixture t = quatroWith(order);
    for (int i = 0; i < 16; ++i) t.clickGrid(i % 4, i / 4);
    t.events.clear();
    return t;
}

// Read as four rows of four, this puts the 10C at column 2, row 1 and the 10D at column 3, row 2.
// The Tens leave alone, and the other fourteen cards form seven pairs of ten, such as 4C with 6D
// or 2C with 8D.
const std::vector<std::string> kPairable = {"4C", "6D", "5C", "5D",  "AC", "9D", "10C", "2C",
                                            "8D", "3C", "7D", "10D", "2D", "8C", "3D",  "7C"};

TEST(QuatroPlacing, FaceCardsOnlyInTheirBorderCellsOtherCardsAnywhere) {
    TableFixture t = quatroWith({"KC", "7D", "QH", "JS"});
    t.clickGrid(1, 1);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});
    EXPECT_EQ(t.state.PlacedCount, 0);
    t.events.clear();
    t.clickGrid(3, 3);
    EXPECT_EQ(engine::GridCell(t.state, 3, 3), card("KC"));
    EXPECT_EQ(engine::CurrentCard(t.state), card("7D"));
    // In Quatro StockCount is the index of the last stock card, not a count. Of 52 cards one is
    // placed and one is in hand, which leaves 50 and the index 49.
    EXPECT_EQ(t.state.StockCount, 49);
    EXPECT_EQ(t.state.PlacedCount, 1);
    // Grid column c is drawn in slot column c + 2, so cell (3, 3) is slot 5 3. Slot 0 1 shows the
    // card in hand, and the last three slots are the corners still open to a King.
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "invalidate slot 5 3", "invalidate slot 0 1", "invalidate slot 2 0",
                                       "invalidate slot 5 0", "invalidate slot 2 3", "highlight free slots"}));

    t.clickGrid(0, 0);  // a Seven may take a corner
    EXPECT_EQ(engine::GridCell(t.state, 0, 0), card("7D"));
    EXPECT_FALSE(engine::MayPlaceAt(card("KS"), 1, 0));
    EXPECT_TRUE(engine::MayPlaceAt(card("QH"), 2, 3));
    // This cell takes Jacks among the face cards. The refusal leaves the QH in hand, so the next
    // click can still place it in the top row.
    t.clickGrid(0, 1);
    EXPECT_EQ(engine::CurrentCard(t.state), card("QH")) << "a Queen is not a Jack";
    t.clickGrid(2, 0);
    t.clickGrid(3, 2);
    EXPECT_EQ(engine::GridCell(t.state, 3, 2), card("JS"));
    EXPECT_EQ(t.state.PlacedCount, 4);
}

TEST(QuatroPlacing, ClicksOutsideTheGridAndOnCardsAreIllegal) {
    TableFixture t = quatroWith({"5C"});
    // The first three clicks are not checked one by one. PlacedCount 1 at the end shows that they
    // placed nothing and that the 5C went to (1, 1).
    t.clickGrid(-2, 1);  // the card in hand itself
    t.clickGrid(4, 0);
    t.clickGrid(0, 4);
    t.clickGrid(1, 1);
    t.events.clear();
    t.clickGrid(1, 1);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});
    EXPECT_EQ(t.state.PlacedCount, 1);
}

TEST(QuatroPairing, TheSixteenthCardStartsPairingAndClicksMarkCards) {
    TableFixture t = quatroWith(kPairable);
    for (int i = 0; i < 15; ++i) t.clickGrid(i % 4, i / 4);
    EXPECT_EQ(t.state.QuatroPhase, 0);
    t.clickGrid(3, 3);
    EXPECT_EQ(t.state.QuatroPhase, 1);
    t.events.clear();
    t.clickGrid(0, 0);
    // During pairing this flag records that a card is marked; the tests below expect No once the
    // mark is dropped.
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::Yes);
    EXPECT_EQ(t.events.lines(), Lines{"show pick 2 0 1"});
    // The frame starts one pixel left of and above the card and is three pixels larger each way,
    // so it reaches two pixels past the right and bottom edges.
    EXPECT_EQ(t.events.pickFrame(), (engine::PixelRect{engine::SlotX(t.state, 2) - 1, engine::SlotY(t.state, 0) - 1,
                                                       engine::kCardWidth + 3, engine::kCardHeight + 3}))
        << "the frame of one card, whatever the Quatro row step";
}

TEST(QuatroPairing, PairsAddingToTenAndSingleTensLeave) {
    TableFixture t = fullGrid(kPairable);
    t.clickGrid(0, 0);  // 4C
    t.clickGrid(1, 0);  // 6D
    EXPECT_EQ(engine::GridCell(t.state, 0, 0), engine::kNoCard);
    EXPECT_EQ(engine::GridCell(t.state, 1, 0), engine::kNoCard);
    EXPECT_EQ(t.state.PlacedCount, 14);
    // The card clicked second is repainted first: slot 3 0 is the 6D, slot 2 0 the marked 4C.
    EXPECT_EQ(t.events.lines(), (Lines{"show pick 2 0 1", "hide pick", "invalidate slot 3 0", "invalidate slot 2 0",
                                       "highlight free slots"}));
    t.events.clear();
    t.clickGrid(2, 1);  // 10C goes alone
    EXPECT_EQ(engine::GridCell(t.state, 2, 1), engine::kNoCard);
    EXPECT_EQ(t.events.lines(), (Lines{"invalidate slot 4 1", "highlight free slots"}));
    t.clickGrid(2, 0);  // 5C + 5D
    t.clickGrid(3, 0);
    t.clickGrid(0, 1);  // AC + 9D
    t.clickGrid(1, 1);
    // Seven cards have left: 4C, 6D, 10C, 5C, 5D, AC and 9D, and 16 - 7 = 9. Gaps in the grid do
    // not end pairing by themselves.
    EXPECT_EQ(t.state.PlacedCount, 9);
    EXPECT_EQ(t.state.QuatroPhase, 1);
}

TEST(QuatroPairing, WrongPairsAndTheMarkedCardItselfDropTheMarkWithTheSound) {
    TableFixture t = fullGrid(
        {"4C", "6D", "5C", "5D", "AC", "9D", "10C", "2C", "8D", "3C", "7D", "10D", "2D", "8C", "3D", "7C"}, {"JD"});
    t.clickGrid(1, 1);  // 9D
    t.clickGrid(0, 0);  // 4C: 13
    // After a wrong pair the mark is gone and the 4C does not take it over, so the next click
    // marks afresh.
    EXPECT_EQ(t.events.lines(), (Lines{"show pick 3 1 1", "sound card", "hide pick"}));
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
    EXPECT_EQ(t.state.PlacedCount, 16);
    t.events.clear();
    t.clickGrid(1, 1);
    t.clickGrid(1, 1);
    EXPECT_EQ(t.events.lines(), (Lines{"show pick 3 1 1", "sound card", "hide pick"}));
    t.events.clear();
    t.clickGrid(1, 1);
    t.table.RightButtonPress(10, 10);
    EXPECT_EQ(t.events.lines(), (Lines{"show pick 3 1 1", "hide pick"})) << "a right click drops the mark silently";
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
}

TEST(QuatroPairing, ANewDealDropsTheMark) {
    TableFixture t = fullGrid(kPairable);
    t.clickGrid(0, 0);
    t.events.clear();
    t.table.Restart1Click(1000000000);
    EXPECT_EQ(t.events.lines().front(), "hide pick");
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
}

TEST(QuatroPairing, AJackClickedWhileANineIsMarkedIsIllegal) {
    TableFixture t = quatroWith({"9C", "JC"});  // then Aces, Twos, Threes and Fours
    t.clickGrid(1, 1);
    t.clickGrid(0, 1);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The two cells filled above are skipped. The other fourteen take four Aces, four
            // Twos, four Threes and two Fours, so no face card comes up that its cell would
            // refuse.
            if (engine::GridCell(t.state, column, row) == engine::kNoCard) t.clickGrid(column, row);
        }
    }
    ASSERT_EQ(t.state.PlacedCount, 16) << engine::QuatroTableText(t.state);
    t.events.clear();
    t.clickGrid(1, 1);
    // The Jack must not make ten with the Nine the way an Ace would.
    t.clickGrid(0, 1);
    EXPECT_EQ(t.events.lines(), (Lines{"show pick 3 1 1", "sound card", "hide pick"}));
    EXPECT_EQ(engine::GridCell(t.state, 0, 1), card("JC"));
}

TEST(QuatroPairing, AClickOnAnEmptyCellPlacesAgainAndEndsPairing) {
    TableFixture t = fullGrid(kPairable, {"9S"});
    t.clickGrid(2, 1);  // remove 10C
    ASSERT_EQ(t.state.QuatroPhase, 1);
    t.clickGrid(2, 1);
    EXPECT_EQ(engine::GridCell(t.state, 2, 1), card("9S"));
    EXPECT_EQ(t.state.QuatroPhase, 1) << "the grid is full again";
    t.clickGrid(3, 2);  // remove 10D
    t.clickGrid(3, 2);  // place the next card
    EXPECT_EQ(t.state.PlacedCount, 16);

    TableFixture partial = fullGrid(kPairable, {"6S", "KH"});
    partial.clickGrid(2, 1);  // remove 10C
    partial.clickGrid(3, 2);  // remove 10D
    // Two cells were free, so this makes 15 cards and the phase falls back to 0. In the table
    // above, one free cell was refilled to 16, which starts pairing again at once.
    partial.clickGrid(2, 1);  // place 6S: pairing ends
    EXPECT_EQ(partial.state.QuatroPhase, 0);
    partial.events.clear();
    partial.clickGrid(0, 0);
    EXPECT_EQ(partial.events.lines(), Lines{"sound card"}) << "no marking while placing";
}

TEST(QuatroWin, ShownOnceAndLaterClicksAreIgnored) {
    TableFixture t = quatroWith({"KC", "KD", "KH", "KS", "QC", "QD", "QH", "QS", "JC", "JD", "JH", "JS"});
    // The cards and the cells below match by position: Kings go to the corners, Queens to the
    // middle of the top and bottom rows, Jacks to the middle of the side columns. The four inner
    // cells stay empty, so the win does not need a full grid.
    const int cells[][2] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}, {1, 0}, {2, 0},
                            {1, 3}, {2, 3}, {0, 1}, {0, 2}, {3, 1}, {3, 2}};
    for (const auto& cell : cells) t.clickGrid(cell[0], cell[1]);
    EXPECT_EQ(t.events.count("quatro won"), 1);
    EXPECT_EQ(t.state.QuatroOver, 1);
    const int placed = t.state.PlacedCount;
    t.events.clear();
    t.clickGrid(1, 1);
    t.table.LeftButtonPress(300, 100);
    // A click after the win does not even make the sound of a refused one.
    EXPECT_TRUE(t.events.lines().empty());
    EXPECT_EQ(t.state.PlacedCount, placed);
}

TEST(QuatroWin, TheFiftySecondCardLeavesNoCardInHandAndTheStockIndexAtMinusOne) {
    TableFixture t = quatroWith({});
    t.state.StockCount = 0;  // one card left after the one in hand
    engine::CurrentCard(t.state) = card("5C");
    t.state.Stock[0] = card("6C");
    t.clickGrid(1, 1);
    EXPECT_EQ(engine::CurrentCard(t.state), card("6C"));
    EXPECT_EQ(t.state.StockCount, -1);
    t.clickGrid(2, 1);
    EXPECT_EQ(engine::CurrentCard(t.state), engine::kNoCard);
    // With the index already at -1 there is nothing to draw: the hand becomes empty, and the index
    // must stay where it is instead of falling to -2.
    EXPECT_EQ(t.state.StockCount, -1);
    t.events.clear();
    t.clickGrid(1, 2);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"}) << "nothing in hand to place";
    EXPECT_EQ(engine::GridCell(t.state, 1, 2), engine::kNoCard);
}

}  // namespace
