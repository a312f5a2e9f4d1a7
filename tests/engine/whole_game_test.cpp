/*
 * Plays one complete game of each variant through the same input handlers a user's mouse would
 * reach, starting from stacked decks so that each move is known in advance. The Klondike game
 * sends the stock up by clicks and the tableau up by drags, while timer ticks run in between to
 * test the score. The Quatro game fills the grid, clears it by pairs and tens, then places the
 * face cards. Asserts along the way stop a game at the first wrong move, since later clicks depend
 * on earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::CardCode;
using enginetest::card;
using enginetest::TableFixture;

// A Hard game whose stock turns three Aces-first triples at a time and whose tableau piles
// hold the high cards with the smallest on top: every card can go straight up.
engine::DeckOrder winnableDeck() {
    engine::DeckOrder deck{};
    // deck[0] gets 51 and deck[27] gets 24, which leaves codes 0 to 23 for the stock.
    for (int m = 0; m < 28; ++m) deck[m] = static_cast<CardCode>(51 - m);
    // The stock is drawn from the end of the deck, so the lowest codes go last. Triple 0 puts 0,
    // 1, 2 at 49 to 51; code 2 is turned first and 0 ends on top of the waste. Triple 7 puts 21,
    // 22, 23 at 28 to 30, just after the tableau cards.
    for (int triple = 0; triple < 8; ++triple) {
        deck[49 - 3 * triple] = static_cast<CardCode>(3 * triple);
        deck[50 - 3 * triple] = static_cast<CardCode>(3 * triple + 1);
        deck[51 - 3 * triple] = static_cast<CardCode>(3 * triple + 2);
    }
    return deck;
}

struct Player {
    TableFixture t;
    void press(int x, int y) { t.table.LeftButtonPress(x, y); }
    void release(int x, int y) { t.table.LeftButtonRelease(x, y); }
    // The stock, waste and foundations share this row: column 0, column 1 and columns 3 to 6.
    int bottomY() const { return engine::SlotY(t.state, t.state.BaseRow) + 50; }
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) t.table.Timer2Timer();
    }
};

TEST(WholeGame, KlondikeWonByClicksAndDragsScoresEveryCardAndEndsEligible) {
    Player p;
    p.t.setLevel(engine::Level::Hard);
    p.t.setScore(engine::ScoreMode::Normal);
    p.t.settings.setTimedSetting(engine::Timing::Timed);
    engine::TableTestAccess::dealKlondikeFrom(p.t.table, winnableDeck());
    ASSERT_EQ(p.t.state.HighScoreEligible, 1);
    p.t.events.clear();

    // The stock, by card select: the first card of each triple by a click on its foundation,
    // the other two by clicking the waste card twice.
    for (int triple = 0; triple < 8; ++triple) {
        p.press(p.t.x(0), p.bottomY());
        // WasteTop is an index, so three turned cards give 2 and an empty waste gives -1.
        ASSERT_EQ(p.t.state.WasteTop, 2) << engine::KlondikeTableText(p.t.state, engine::TableTextDetail::Everything);
        p.press(p.t.x(1), p.bottomY());
        // The first code of a triple modulo 4 is its suit: triple 3 starts with code 9, suit 1, so
        // the click goes to column 4.
        p.press(p.t.x(3 + (3 * triple) % 4), p.bottomY());
        for (int k = 0; k < 2; ++k) {
            p.press(p.t.x(1), p.bottomY());
            p.press(p.t.x(1), p.bottomY());
        }
        ASSERT_EQ(p.t.state.WasteTop, -1) << p.t.dump();
        p.tick(1);
    }
    EXPECT_TRUE(p.t.events.contains("start clock"));
    // 24 cards at 10 points each; the 8 seconds so far have cost nothing.
    EXPECT_EQ(p.t.state.Score, 240);
    EXPECT_FALSE(p.t.events.contains("sound card")) << p.t.events.text();

    // The tableau, by drag 'n drop onto the foundation of each card's suit.
    p.t.table.Dragndrop1Click();
    // Pile 6 goes first because it holds the lowest codes left. Any other order could offer a
    // foundation a card it cannot take yet.
    for (int pile = 6; pile >= 0; --pile) {
        for (int row = pile; row >= 0; --row) {
            // Read before the press, because the card leaves this slot during the move.
            const CardCode top = p.t.state.Tableau[pile][row];
            // No click turns cards over here, so taking a card away must have exposed the next one
            // face up.
            ASSERT_TRUE(engine::isFaceUp(top)) << p.t.dump();
            p.press(p.t.x(pile), engine::SlotY(p.t.state, row) + 20);
            ASSERT_EQ(p.t.state.DragActive, 1) << p.t.dump();
            p.release(p.t.x(3 + engine::suitIndexOf(top)), p.bottomY());
            ASSERT_EQ(p.t.state.Foundations[engine::suitIndexOf(top)], top) << p.t.dump();
        }
        p.tick(2);
    }
    p.tick(6);  // 8 + 14 + 6 = 28 seconds: two penalties
    EXPECT_EQ(p.t.state.ElapsedSeconds, 28);
    EXPECT_TRUE(engine::AllFoundationsComplete(p.t.state));
    // 520 points less two penalties of 2 gives 516.
    EXPECT_EQ(p.t.state.Score, 52 * 10 - 2 * 2);
    EXPECT_FALSE(p.t.events.contains("sound card")) << p.t.events.text();
    const auto& lines = p.t.events.lines();
    const auto won = std::find(lines.begin(), lines.end(), "klondike won eligible");
    ASSERT_NE(won, lines.end());
    EXPECT_EQ(*(won - 1), "stop clock");
    EXPECT_EQ(p.t.events.count("klondike won eligible"), 1);
}

TEST(WholeGame, QuatroFilledPairedEmptiedAndWonWithTheFaceCards) {
    // The first 16 cards fill the grid row by row and hold no face cards; the other 12 are king,
    // queen and jack of each suit in turn.
    const std::vector<std::string> order = {"4C", "6D",  "5C", "5D", "AC", "9D", "10C", "2C", "8D", "3C",
                                            "7D", "10D", "2D", "8C", "3D", "7C", "KC",  "QC", "JC", "KD",
                                            "QD", "JD",  "KH", "QH", "JH", "KS", "QS",  "JS"};
    const engine::DeckOrder deck = enginetest::quatroDeckTurning(order);
    TableFixture t;
    t.settings.setVariantSetting(engine::GameVariant::Quatro);
    engine::ApplyGeometry(t.state, engine::QuatroGeometry(3));
    engine::TableTestAccess::dealQuatroFrom(t.table, deck);

    for (int i = 0; i < 16; ++i) t.clickGrid(i % 4, i / 4);
    ASSERT_EQ(t.state.QuatroPhase, 1) << engine::QuatroTableText(t.state);
    // Column and row of two cells whose cards add up to ten: {0, 0, 1, 0} is 4C and 6D, {3, 1, 0,
    // 2} is 2C and 8D.
    const int pairs[][4] = {{0, 0, 1, 0}, {2, 0, 3, 0}, {0, 1, 1, 1}, {3, 1, 0, 2}, {1, 2, 2, 2}, {0, 3, 1, 3}};
    for (const auto& pair : pairs) {
        t.clickGrid(pair[0], pair[1]);
        t.clickGrid(pair[2], pair[3]);
    }
    // A ten needs no partner, so one click removes it.
    t.clickGrid(2, 1);  // 10C
    t.clickGrid(3, 2);  // 10D
    t.clickGrid(2, 3);  // 3D + 7C
    t.clickGrid(3, 3);
    ASSERT_EQ(t.state.PlacedCount, 0) << engine::QuatroTableText(t.state) << t.events.text();
    EXPECT_FALSE(t.events.contains("sound card")) << t.events.text();

    // Kings take the corners, queens the middle of the top and bottom rows, jacks the middle of
    // the side columns. The four centre cells stay empty.
    const int kingCells[][2] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}};
    const int queenCells[][2] = {{1, 0}, {2, 0}, {1, 3}, {2, 3}};
    const int jackCells[][2] = {{0, 1}, {0, 2}, {3, 1}, {3, 2}};
    for (int suit = 0; suit < 4; ++suit) {
        t.clickGrid(kingCells[suit][0], kingCells[suit][1]);
        t.clickGrid(queenCells[suit][0], queenCells[suit][1]);
        // Checked before each jack, so the win cannot come earlier than the twelfth face card.
        EXPECT_EQ(t.events.count("quatro won"), 0);
        t.clickGrid(jackCells[suit][0], jackCells[suit][1]);
    }
    EXPECT_EQ(t.state.PlacedCount, 12);
    EXPECT_EQ(t.events.count("quatro won"), 1);
    EXPECT_EQ(t.events.lines().back(), "quatro won");
    EXPECT_EQ(t.state.QuatroOver, 1);
    EXPECT_FALSE(t.events.contains("sound card")) << engine::QuatroTableText(t.state);
}

}  // namespace
