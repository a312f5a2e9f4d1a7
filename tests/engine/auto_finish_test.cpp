/*
 * Runs the Auto Finish command on hand-built tables and checks both where the cards end up and
 * which events the game reports. Each test fills a TableFixture, calls the command through
 * autoFinish, then reads the fixture's state and its recorded event lines. A refusal must leave
 * the event list empty, while a successful run must report one window update for each card sent
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::ScoreMode;
using enginetest::card;
using enginetest::TableFixture;

void autoFinish(TableFixture& t) {
    t.table.AutoFinish1Click();
}

// Every card face up, eight to a pile, each pile's codes falling toward its top card, so the
// smallest card left always lies on top; foundations empty.
void layOutWholeDeckFaceUp(TableFixture& t) {
    t.clearTable();
    // For i = 0 to 7 pile 0 gets codes 51 down to 44; the last pile gets only four cards, i = 48
    // to 51, so code 0 ends up on top of pile 6 at row 3.
    for (int i = 0; i < 52; ++i) t.state.Tableau[i / 8][i % 8] = static_cast<engine::CardCode>(51 - i);
}

TEST(AutoFinish, DoesNothingSilentlyWhileAnythingIsHiddenOrLeftInStockOrWaste) {
    TableFixture stock;
    stock.setPile(0, {"AC"});
    stock.setStock({"2C"});
    autoFinish(stock);
    TableFixture waste;
    waste.setPile(0, {"AC"});
    waste.setWaste({"2C"});
    autoFinish(waste);
    TableFixture hidden;
    hidden.setPile(0, {"AC"});
    // The only face-down card is covered by a face-up one, so looking at the top cards alone would
    // miss it.
    hidden.setPile(3, {"[3D]", "2C"});
    autoFinish(hidden);
    for (TableFixture* t : {&stock, &waste, &hidden}) {
        EXPECT_TRUE(t->events.lines().empty()) << t->dump();
        EXPECT_EQ(t->state.Tableau[0][0], card("AC"));
    }
}

TEST(AutoFinish, AcesGoToTheFirstEmptyFoundationsInCodeOrder) {
    TableFixture t;
    // With foundation 0 taken, the Aces must fill 1, 2 and 3 as clubs, diamonds, spades, although
    // the spade lies in the leftmost pile.
    t.setFoundation(0, "AH");
    t.setPile(1, {"AS"});
    t.setPile(4, {"AD"});
    t.setPile(6, {"AC"});
    autoFinish(t);
    EXPECT_EQ(t.state.Foundations[1], card("AC"));
    EXPECT_EQ(t.state.Foundations[2], card("AD"));
    EXPECT_EQ(t.state.Foundations[3], card("AS"));
    EXPECT_EQ(t.events.count("update window"), 3);
}

TEST(AutoFinish, PlaysTheWholeTableUpAndWins) {
    for (ScoreMode mode : {ScoreMode::Normal, ScoreMode::Vegas}) {
        TableFixture t;
        t.setScore(mode);
        layOutWholeDeckFaceUp(t);
        t.state.Score = mode == ScoreMode::Vegas ? -52 : 0;
        autoFinish(t);
        EXPECT_TRUE(engine::AllFoundationsComplete(t.state)) << t.dump();
        for (int pile = 0; pile < 7; ++pile) EXPECT_EQ(engine::PileSize(t.state, pile), 0);
        // All 52 cards pay 5 each in Vegas, -52 + 260 = 208, and 10 each in Normal, 520.
        EXPECT_EQ(t.state.Score, mode == ScoreMode::Vegas ? -52 + 52 * 5 : 52 * 10);
        EXPECT_EQ(t.events.count("update window"), 52);
        EXPECT_EQ(t.events.count("stop clock"), 1);
        EXPECT_EQ(t.events.count("klondike won not eligible"), 1);
        EXPECT_FALSE(t.events.contains("sound card"));
        // Cards went up in increasing code order: foundation f got suit f's Ace first.
        for (int f = 0; f < 4; ++f) EXPECT_EQ(engine::suitIndexOf(t.state.Foundations[f]), f);
    }
}

TEST(AutoFinish, NotOfferedInQuatro) {
    TableFixture t;
    t.setPile(0, {"AC"});
    t.settings.setVariantSetting(engine::GameVariant::Quatro);
    autoFinish(t);
    EXPECT_EQ(t.state.Tableau[0][0], card("AC"));
    EXPECT_TRUE(t.events.lines().empty());
}

}  // namespace
