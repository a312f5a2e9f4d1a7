/*
 * Tests Undo and Redo by playing real gestures and comparing a text snapshot of the state before
 * and after. Player sends presses and releases through the table as the window would, klondike()
 * and quatro() lay out small games, and restorable() writes the snapshot. What the snapshot leaves
 * out, such as the elapsed time and the high score mark, is checked apart, because it must not
 * come back. The history belongs to the table, so writing cards into the state makes no step; only
 * played gestures and commands do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::GameState;
using engine::ScoreMode;
using enginetest::card;
using enginetest::TableFixture;

// Drives a table the way the window does: a press is one gesture, a drag runs from its press
// to its release.
struct Player {
    TableFixture t;

    void press(int x, int y) { t.table.LeftButtonPress(x, y); }
    void release(int x, int y) { t.table.LeftButtonRelease(x, y); }
    // Both halves are sent, so the same click works in card select and in drag and drop, where a
    // gesture ends only with the release.
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void clickCell(int pile, int row) { click(t.x(pile), t.y(row)); }
    void clickBottom(int column) { click(t.x(column), engine::SlotY(t.state, t.state.BaseRow) + 60); }
    void clickGrid(int column, int row) {
        // This goes through the press of the left button, unlike the fixture's clickGrid, which
        // calls the Quatro click directly.
        click(engine::SlotX(t.state, column + engine::kGridFirstColumn) + 40, engine::SlotY(t.state, row) + 60);
    }
    bool canUndo() const { return t.table.canUndo(); }
    void undo() { t.table.Undo1Click(); }
    bool canRedo() const { return t.table.canRedo(); }
    void redo() { t.table.Redo1Click(); }
    // The size of the history, which is not the same as canUndo(): after a won game the steps are
    // still there but none is offered.
    std::size_t steps() const { return t.table.history().size(); }
};

// Everything an undo gives back: the cards, the score and passes, the Quatro counters.
std::string restorable(const GameState& s) {
    // Elapsed seconds, penalty tick and high score eligibility are left out on purpose, since an
    // undo does not bring their old values back.
    return engine::KlondikeTableText(s, engine::TableTextDetail::Everything) + engine::QuatroTableText(s) + "score " +
           std::to_string(s.Score) + ", passes " + std::to_string(s.VegasPasses) + ", over " +
           std::to_string(s.QuatroOver) + ", mark " + std::string(1, engine::underlying(s.HardMoveAllowed)) + "\n";
}

// What restorable() says up to the score, which the clock may have changed since.
std::string cardsOf(const std::string& restorableText) {
    // Passes, game-over flag and mark come after the score and are cut off with it.
    return restorableText.substr(0, restorableText.find("score "));
}

// Each kind of step has its move ready: 5D or the waste's 5H onto 6C, AS onto a foundation, the
// lone face-down 9H to turn over, and a stock to turn.
Player klondike() {
    Player p;
    p.t.setPile(0, {"[2C]", "5D"});
    p.t.setPile(1, {"6C"});
    p.t.setPile(2, {"[9H]"});
    p.t.setPile(3, {"AS"});
    p.t.setStock({"3H", "2S"});
    p.t.setWaste({"5H"});
    return p;
}

Player quatro(const std::vector<std::string>& order) {
    Player p;
    p.t.settings.setVariantSetting(engine::GameVariant::Quatro);
    engine::ApplyGeometry(p.t.state, engine::QuatroGeometry(3));
    engine::TableTestAccess::dealQuatroFrom(p.t.table, enginetest::quatroDeckTurning(order));
    return p;
}

// Sixteen cards from Ace to Ten, without face cards, so each may go into any cell. Placed row by
// row they all clear again, as pairs adding up to ten such as 4C and 6D, or as a Ten alone.
const std::vector<std::string> kPairable = {"4C", "6D", "5C", "5D",  "AC", "9D", "10C", "2C",
                                            "8D", "3C", "7D", "10D", "2D", "8C", "3D",  "7C"};

TEST(Undo, EveryKindOfKlondikeStepIsTakenBackExactly) {
    struct Case {
        const char* step;
        bool dragAndDrop;
        std::function<void(Player&)> play;
    };
    const Case cases[] = {
        {"tableau move", false, [](Player& p) { p.clickCell(0, 1), p.clickCell(1, 0); }},
        {"dragged tableau move", true,
         [](Player& p) { p.press(p.t.x(0), p.t.y(1)), p.release(p.t.x(1), p.t.y(0) + 50); }},
        {"waste to tableau", false, [](Player& p) { p.clickBottom(1), p.clickCell(1, 0); }},
        {"tableau to foundation", false, [](Player& p) { p.clickCell(3, 0), p.clickBottom(4); }},
        {"card turned over", false, [](Player& p) { p.clickCell(2, 0); }},
        {"stock turn", false, [](Player& p) { p.clickBottom(0); }},
        {"stock turn by drag 'n drop", true, [](Player& p) { p.clickBottom(0); }},
    };
    for (const Case& c : cases) {
        Player p = klondike();
        p.t.setDragAndDrop(c.dragAndDrop);
        p.t.state.HighScoreEligible = 1;
        const std::string before = restorable(p.t.state);
        c.play(p);
        // A gesture that did nothing would make the comparison after the undo pass for no reason,
        // so the change itself is checked first.
        ASSERT_NE(restorable(p.t.state), before) << c.step << " changed nothing";
        ASSERT_EQ(p.steps(), 1u) << c.step;
        // The ticks fall between the step and its undo, which separates what the clock owns from
        // what the step owns. Three are too few to cost points, so the score still has to match
        // the snapshot exactly.
        for (int tick = 0; tick < 3; ++tick) p.t.table.Timer2Timer();
        p.t.events.clear();
        p.undo();
        EXPECT_EQ(restorable(p.t.state), before) << c.step;
        EXPECT_EQ(p.t.state.ElapsedSeconds, 3) << c.step << ": the clock goes on";
        EXPECT_EQ(p.t.state.PenaltyTick, 3) << c.step;
        // Using Undo takes the game out of the high scores; it was set to 1 above to make that
        // visible.
        EXPECT_EQ(p.t.state.HighScoreEligible, 0) << c.step;
        EXPECT_EQ(p.t.state.SelectState, 0) << c.step;
        EXPECT_TRUE(p.t.events.contains("score " + std::to_string(p.t.state.Score))) << c.step;
        EXPECT_TRUE(p.t.events.contains("invalidate all")) << c.step;
        EXPECT_FALSE(p.canUndo()) << c.step << ": back at the start";
    }
}

TEST(Undo, PicksIllegalClicksAndDragsDroppedBackAreNoSteps) {
    // Goes through the gestures that end without a moved card: a pick, illegal targets, a drag
    // dropped on its own place and one dropped off the table. None may enter the history, or Undo
    // would seem to do nothing.
    Player p = klondike();
    p.clickCell(1, 0);  // pick
    p.clickCell(3, 0);  // 6C onto AS: illegal
    p.clickCell(1, 0);
    p.clickCell(0, 1);  // 6C onto 5D: illegal
    EXPECT_TRUE(p.t.events.contains("sound card"));
    p.t.setDragAndDrop(true);
    p.press(p.t.x(0), p.t.y(1));
    EXPECT_FALSE(p.canUndo()) << "not while cards are lifted";
    p.release(p.t.x(0), p.t.y(1));
    p.press(p.t.x(1), p.t.y(0));
    p.release(700, 10);  // outside the table
    EXPECT_EQ(p.steps(), 0u) << p.t.dump();
    EXPECT_FALSE(p.canUndo());
}

TEST(Undo, APendingPickIsDroppedAndItsFrameHidden) {
    Player p = klondike();
    // A stock turn gives the undo a step to take back; the pick of 6C after it is only pending.
    p.clickBottom(0);
    p.clickCell(1, 0);
    ASSERT_EQ(p.t.state.SelectState, 1);
    p.t.events.clear();
    p.undo();
    EXPECT_EQ(p.t.state.SelectState, 0);
    EXPECT_EQ(p.t.state.RunSelected, 0);
    EXPECT_TRUE(p.t.events.contains("hide pick"));
    // Were the old pick still alive, this click would be its target and not a pick of pile 3.
    p.clickCell(3, 0);
    EXPECT_EQ(p.t.state.SelectState, 1) << "the next click starts a new pick";
    EXPECT_EQ(p.t.state.SourcePile, 3);
}

TEST(Undo, StepsGoBackOneByOneToTheDealAndNoFurther) {
    Player p;
    p.t.table.DealKlondike(1000000000);
    const std::string dealt = restorable(p.t.state);
    std::vector<std::string> seen;
    // 24 clicks use up the stock, the 25th starts it over and five more follow, and each of the 30
    // is one step.
    for (int turn = 0; turn < 30; ++turn) {  // past the end of the stock, and one redeal
        seen.push_back(restorable(p.t.state));
        p.clickBottom(0);
    }
    ASSERT_EQ(p.steps(), 30u);
    while (p.canUndo()) {
        p.undo();
        // The snapshots were taken before each click, so the newest one is the state that the next
        // undo must reach.
        ASSERT_EQ(restorable(p.t.state), seen.back());
        seen.pop_back();
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(restorable(p.t.state), dealt);
    p.t.events.clear();
    p.undo();
    EXPECT_TRUE(p.t.events.lines().empty()) << "nothing left, nothing happens";
}

TEST(Undo, VegasPassesAndTheRedealCostComeBack) {
    Player vegas = klondike();
    vegas.t.setScore(ScoreMode::Vegas);
    vegas.t.setStock({});
    vegas.t.setWaste({"5H", "4D"});
    vegas.t.state.VegasPasses = 1;
    vegas.clickBottom(0);  // the last pass
    ASSERT_EQ(vegas.t.state.VegasPasses, 2);
    vegas.clickBottom(0);
    vegas.clickBottom(0);  // refused: no more passes
    ASSERT_EQ(vegas.t.state.VegasPasses, 3);
    // Three clicks make only two steps, although the pass count has gone from 1 to 3: the refused
    // click raises it without being recorded. Two undos must still land on 1, with the stock empty
    // and both cards back in the waste.
    EXPECT_EQ(vegas.steps(), 2u);
    vegas.undo();
    vegas.undo();
    EXPECT_EQ(vegas.t.state.VegasPasses, 1);
    EXPECT_EQ(vegas.t.state.StockCount, 0);
    EXPECT_EQ(vegas.t.state.WasteTop, 1);

    Player normal = klondike();
    normal.t.setStock({});
    normal.t.setWaste({"5H", "4D"});
    normal.t.state.Score = 50;
    normal.clickBottom(0);
    // Starting the stock over costs 20 points in Normal scoring, 50 to 30, and the undo pays them
    // back.
    ASSERT_EQ(normal.t.state.Score, 30);
    normal.undo();
    EXPECT_EQ(normal.t.state.Score, 50);
}

TEST(Undo, ClockPenaltiesStayCharged) {
    Player p = klondike();
    p.t.state.Score = 100;
    p.t.state.PenaltyTick = 8;
    p.clickCell(3, 0);
    p.clickBottom(3);  // AS up: 110
    // Every tenth tick costs two points. From tick 8, 13 more make 21: two penalties and a
    // remainder of 1, so 110 falls to 106. The undo takes off the 10 points of the ace but not the
    // 4 of the clock: 100 - 4 = 96.
    for (int tick = 0; tick < 13; ++tick) p.t.table.Timer2Timer();
    ASSERT_EQ(p.t.state.Score, 106);
    p.undo();
    EXPECT_EQ(p.t.state.Score, 96) << "the two penalties since the move stay paid";
    EXPECT_EQ(p.t.state.PenaltyTick, 1);
    EXPECT_EQ(p.t.state.ElapsedSeconds, 13);
}

TEST(Undo, EachAutoFinishCardIsAStepAndAWonGameOffersNone) {
    Player p;
    for (int suit = 0; suit < 4; ++suit) {
        // Each pile runs from its King at row 0 to its Ace at row 12, so the auto finish can play
        // all 52 cards.
        for (int rank = 12; rank >= 0; --rank) p.t.state.Tableau[suit][12 - rank] = engine::cardOf(rank, suit);
    }
    p.t.table.AutoFinish1Click();
    ASSERT_TRUE(p.t.events.contains("klondike won not eligible"));
    // The steps stay in the history after the win; it is canUndo() that refuses them.
    EXPECT_EQ(p.steps(), 52u);
    EXPECT_FALSE(p.canUndo()) << "the win has been shown";
    p.t.events.clear();
    p.undo();
    EXPECT_TRUE(p.t.events.lines().empty());

    // One card short of the win, each card goes back on its own.
    Player q;
    // With only two cards the game is not won, so the steps of the same command can be taken back.
    q.t.setPile(0, {"2C", "AC"});
    q.t.table.AutoFinish1Click();
    ASSERT_EQ(q.t.state.Foundations[0], card("2C"));
    q.undo();
    EXPECT_EQ(q.t.state.Foundations[0], card("AC"));
    EXPECT_EQ(q.t.state.Tableau[0][0], card("2C"));
    q.undo();
    EXPECT_EQ(q.t.state.Foundations[0], engine::kNoCard);
    EXPECT_FALSE(q.canUndo());
}

TEST(Undo, QuatroPlacementsAndPairsAreTakenBackWithTheirCounters) {
    Player p = quatro(kPairable);
    std::vector<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        seen.push_back(restorable(p.t.state));
        // Fills the grid row by row, four columns to a row, with a snapshot before each placement.
        // The sixteenth card switches the game to the pairing phase.
        p.clickGrid(i % 4, i / 4);
    }
    ASSERT_EQ(p.t.state.QuatroPhase, 1);
    p.clickGrid(0, 0);  // marks 4C: no step
    EXPECT_EQ(p.steps(), 16u);
    // This snapshot is taken with 4C marked, and the comparison further down has to allow for
    // that.
    seen.push_back(restorable(p.t.state));
    p.clickGrid(1, 0);  // 6D pairs with it
    ASSERT_EQ(p.t.state.PlacedCount, 14);
    // A Ten leaves the grid on its own, which brings the count from 14 to 13.
    p.clickGrid(2, 1);  // 10C alone
    p.clickGrid(0, 1);  // marks AC, pending at the undo
    ASSERT_EQ(p.t.state.HardMoveAllowed, engine::HardMoveAllowed::Yes);
    p.t.events.clear();
    // The undo brings back the 10C, not merely the mark on AC: the count is 14 again and the mark
    // is gone as well.
    p.undo();
    EXPECT_TRUE(p.t.events.contains("hide pick"));
    EXPECT_EQ(p.t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
    EXPECT_EQ(p.t.state.PlacedCount, 14);
    p.undo();
    // The state before the pair had 4C marked; an undo never leaves a mark behind.
    GameState marked = p.t.state;
    // The mark is set on a copy, so the snapshots can be compared without changing the game being
    // played.
    marked.HardMoveAllowed = engine::HardMoveAllowed::Yes;
    EXPECT_EQ(restorable(marked), seen.back());
    seen.pop_back();
    while (p.canUndo()) {
        p.undo();
        ASSERT_EQ(restorable(p.t.state), seen.back());
        seen.pop_back();
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(p.t.state.PlacedCount, 0);
    // The same count a fresh Quatro deal has, so the stock has gone back along with the grid.
    EXPECT_EQ(p.t.state.StockCount, 50);
}

TEST(Undo, AWonQuatroOffersNoUndoAndANewDealStartsEmpty) {
    Player p = quatro({"KC", "KD", "KH", "KS", "QC", "QD", "QH", "QS", "JC", "JD", "JH", "JS"});
    // The cells follow the order of the deck: the four corners for the Kings, the middles of the
    // top and bottom rows for the Queens, the middles of the side columns for the Jacks. Filling
    // these twelve wins the game.
    const int border[12][2] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}, {1, 0}, {2, 0},
                               {1, 3}, {2, 3}, {0, 1}, {0, 2}, {3, 1}, {3, 2}};
    for (const auto& cell : border) p.clickGrid(cell[0], cell[1]);
    ASSERT_EQ(p.t.state.QuatroOver, 1);
    EXPECT_EQ(p.steps(), 12u);
    EXPECT_FALSE(p.canUndo());

    engine::TableTestAccess::dealQuatroFrom(p.t.table, enginetest::quatroDeckTurning({"5C"}));
    EXPECT_FALSE(p.canUndo());
    // Four Kings on the foundations mean a won game in Klondike. Undo is refused after a win, so a
    // check that ignored the variant would refuse it here too.
    for (int f = 0; f < 4; ++f) p.t.state.Foundations[f] = engine::cardOf(engine::kKingRank, f);
    p.clickGrid(1, 1);
    EXPECT_TRUE(p.canUndo()) << "Kings a Klondike game left on the foundations are no Quatro win";
}

TEST(Undo, ANewGameDropsTheHistoryButARefusedQuatroKeepsIt) {
    struct Case {
        const char* command;
        int displayClass;
        std::function<void(engine::Table&)> run;
        bool historyKept;
    };
    const Case cases[] = {
        {"Restart", 3, [](engine::Table& table) { table.Restart1Click(1000000001); }, false},
        {"Klondike", 3, [](engine::Table& table) { table.Klondike1Click(1000000001); }, false},
        {"Quatro", 3, [](engine::Table& table) { table.Quatro1Click(1000000001); }, false},
        {"Quatro refused", 1, [](engine::Table& table) { table.Quatro1Click(1000000001); }, true},
    };
    for (const Case& c : cases) {
        Player p;
        // The class is set before the first deal, and only class 1 makes the Quatro command
        // refuse.
        p.t.state.DisplayClass = c.displayClass;
        p.t.table.Klondike1Click(1000000000);
        p.clickBottom(0);
        ASSERT_EQ(p.steps(), 1u) << c.command;
        c.run(p.t.table);
        // The refused command must not clear the history on its way, since the Klondike game it
        // was given in goes on.
        EXPECT_EQ(p.steps(), c.historyKept ? 1u : 0u) << c.command;
        EXPECT_EQ(p.canUndo(), c.historyKept) << c.command;
    }
}

TEST(Undo, TheBoundKeepsTheNewestSteps) {
    Player p;
    p.t.table.DealKlondike(1000000000);
    // Five steps more than the bound, so the oldest must have been dropped while the count stays
    // at the limit.
    const std::size_t turns = engine::UndoHistory::kStepLimit + 5;
    for (std::size_t turn = 0; turn < turns; ++turn) p.clickBottom(0);
    EXPECT_EQ(p.steps(), engine::UndoHistory::kStepLimit);
    const std::string now = restorable(p.t.state);
    // One more step on a full history: it must be recorded and taken back exactly, which would
    // fail if the bound turned new steps away.
    p.clickBottom(0);
    p.undo();
    EXPECT_EQ(restorable(p.t.state), now);
}

// Redo walks forward through what Undo took back, in both games, as the steps were played:
// the clock goes on, its penalties stay paid, and the game stays one that was undone.
TEST(Redo, EveryUndoneStepComesBackInOrder) {
    struct Case {
        const char* game;
        std::function<Player()> deal;
        std::function<void(Player&, int)> step;
    };
    const Case cases[] = {
        {"Klondike",
         [] {
             Player p = klondike();
             // The game starts with points so that the penalty charged between undo and redo can
             // be measured.
             p.t.state.Score = 100;
             p.t.settings.setTimedSetting(engine::Timing::Timed);
             return p;
         },
         [](Player& p, int step) {
             if (step == 0) p.clickCell(3, 0), p.clickBottom(4);  // AS up
             if (step == 1) p.clickBottom(0);                     // stock turn
             // Each action prepares the next one's place only in the sense of order: AS goes up, a
             // stock card turns, and then 5D leaves pile 0 and uncovers the face-down 2C.
             if (step == 2) p.clickCell(0, 1), p.clickCell(1, 0);  // 5D onto 6C
         }},
        {"Quatro", [] { return quatro(kPairable); }, [](Player& p, int step) { p.clickGrid(step, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Player p = c.deal();
        p.t.state.HighScoreEligible = 1;
        std::vector<std::string> after;
        for (int step = 0; step < 3; ++step) {
            c.step(p, step);
            after.push_back(restorable(p.t.state));
        }
        const std::int32_t scoreAtTheEnd = p.t.state.Score;
        ASSERT_EQ(p.steps(), 3u);
        EXPECT_FALSE(p.canRedo()) << "nothing undone yet";
        for (int undo = 0; undo < 3; ++undo) p.undo();
        // Read after the undos and before the ticks, so that the difference taken below is the
        // clock's charge alone. Twelve ticks pass one tenth tick, so the Klondike score drops from
        // 100 to 98.
        const std::int32_t scoreAtTheStart = p.t.state.Score;
        for (int tick = 0; tick < 12; ++tick) p.t.table.Timer2Timer();
        const std::int32_t penalties = scoreAtTheStart - p.t.state.Score;
        p.t.events.clear();
        for (int step = 0; step < 3; ++step) {
            ASSERT_TRUE(p.canRedo());
            p.redo();
            // Only the cards are compared; the score in the snapshot was taken before the clock
            // charged its penalty and is checked on its own at the end.
            EXPECT_EQ(cardsOf(restorable(p.t.state)), cardsOf(after[static_cast<std::size_t>(step)])) << step;
        }
        EXPECT_FALSE(p.canRedo());
        EXPECT_EQ(p.steps(), 3u);
        EXPECT_TRUE(p.t.events.contains("invalidate all"));
        EXPECT_EQ(p.t.state.ElapsedSeconds, 12) << "the clock goes on";
        EXPECT_EQ(p.t.state.HighScoreEligible, 0);
        // Redo does not wipe out the use of Undo: the game stays out of the high scores and keeps
        // its help flag.
        EXPECT_NE(p.t.state.HelpUsed & engine::HelpUndo, 0);
        EXPECT_EQ(p.t.state.Score, scoreAtTheEnd - penalties) << "the points back, the penalty kept";
    }
}

// A new step forgets what Undo took back; a pick is no step and a new game forgets it all.
TEST(Redo, ANewStepOrANewGameEndsIt) {
    // Two steps, AS up and a stock turn, are both taken back, so two redos are waiting. One is
    // used after a pick and the other is lost to a new step.
    Player p = klondike();
    p.clickCell(3, 0), p.clickBottom(4);
    p.clickBottom(0);
    p.undo();
    p.undo();
    p.clickCell(0, 1);  // a pick
    EXPECT_TRUE(p.canRedo());
    p.redo();
    EXPECT_EQ(p.t.state.SelectState, 0) << "the pick is dropped";
    EXPECT_TRUE(p.canRedo());
    // The same gesture as the step still waiting for redo, yet played by hand it counts as new and
    // drops that step.
    p.clickBottom(0);  // a stock turn: a new step
    EXPECT_FALSE(p.canRedo());
    const std::string now = restorable(p.t.state);
    p.redo();
    EXPECT_EQ(restorable(p.t.state), now) << "Redo with nothing to redo changes nothing";
    // Builds a fresh redo, so that the restart below has something to drop.
    p.undo();
    ASSERT_TRUE(p.canRedo());
    p.t.table.Restart1Click(1000000001);
    EXPECT_FALSE(p.canRedo());
}

}  // namespace
