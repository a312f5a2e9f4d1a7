/*
 * Checks points, the cost and number of redeals, the clock, and the menu commands that change
 * score mode, timing and level. Moves are described as data, with two spots to click and the
 * points expected in each mode, and are replayed on fresh tables. The rest drives the fixture's
 * table directly and watches Score, VegasPasses, ElapsedSeconds and HighScoreEligible along with
 * the recorded events. Settings and game state are separate here: a command can change the mode in
 * the middle of a game while the score or the passes used so far carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::ScoreMode;
using enginetest::card;
using enginetest::TableFixture;
using Lines = std::vector<std::string>;

// A click on a tableau cell (pile, row), the waste, a foundation, or nothing.
struct Spot {
    enum Kind { Cell, Waste, Foundation, Nothing } kind;
    // For a cell, a is the pile and b the row; for a foundation, a is its index. The other kinds
    // leave both at 0.
    int a = 0, b = 0;
};
constexpr Spot cell(int pile, int row) {
    return {Spot::Cell, pile, row};
}
constexpr Spot kWasteSpot{Spot::Waste};
constexpr Spot foundation(int f) {
    return {Spot::Foundation, f};
}
constexpr Spot kNothing{Spot::Nothing};

void clickSpot(TableFixture& t, const Spot& spot) {
    switch (spot.kind) {
        case Spot::Cell: t.clickCell(spot.a, spot.b); break;
        case Spot::Waste: t.clickWaste(); break;
        case Spot::Foundation: t.clickFoundation(spot.a); break;
        // Lets a case consist of a single click, such as turning a face-down top card.
        case Spot::Nothing: break;
    }
}

// One move with its points. In Normal, turning a card by moving 5D off [2C] onto a 6C gives 10,
// emptying a pile onto a card gives 5, and moving a whole King pile to an empty one gives 0. A
// lone King that uncovers a card gives 5, but a King with a run gives 10. In Vegas just the moves
// to a foundation count, at 5 each.
struct PointsCase {
    const char* kind;
    std::vector<std::string_view> pile0, pile1, waste;
    Spot first, second;
    int normal, vegas;
};

// clang-format off
const PointsCase kPointsCases[] = {
    {"waste to tableau", {}, {"6C"}, {"5D"}, kWasteSpot, cell(1, 0), 5, 0},
    {"waste king to an empty pile", {}, {}, {"KD"}, kWasteSpot, cell(1, 0), 5, 0},
    {"single card turned", {"[2C]", "5D"}, {"6C"}, {}, cell(0, 1), cell(1, 0), 10, 0},
    {"run turned", {"[2C]", "5D", "4S"}, {"6C"}, {}, cell(0, 1), cell(1, 0), 10, 0},
    {"single king turned", {"[2C]", "KD"}, {}, {}, cell(0, 1), cell(1, 0), 5, 0},
    {"king run turned", {"[2C]", "KD", "QS"}, {}, {}, cell(0, 1), cell(1, 0), 10, 0},
    {"pile emptied onto a card", {"5D"}, {"6C"}, {}, cell(0, 0), cell(1, 0), 5, 0},
    {"run pile emptied onto a card", {"5D", "4C"}, {"6C"}, {}, cell(0, 0), cell(1, 0), 5, 0},
    {"whole-pile king to an empty pile", {"KD"}, {}, {}, cell(0, 0), cell(1, 0), 0, 0},
    {"whole-pile king run to an empty pile", {"KD", "QC"}, {}, {}, cell(0, 0), cell(1, 0), 0, 0},
    {"move with a face-up card under it", {"7C", "6D", "5S"}, {"6H"}, {}, cell(0, 2), cell(1, 0), 0, 0},
    {"face-down top card turned", {"[5D]"}, {}, {}, cell(0, 0), kNothing, 0, 0},
    {"to a foundation from the waste", {}, {}, {"AD"}, kWasteSpot, foundation(2), 10, 5},
    {"to a foundation uncovering a card", {"[9D]", "AD"}, {}, {}, cell(0, 1), cell(0, 1), 10, 5},
};
// clang-format on

TEST(Points, EveryKindOfMoveInNormalVegasAndNone) {
    for (const auto& c : kPointsCases) {
        for (ScoreMode mode : {ScoreMode::Normal, ScoreMode::Vegas, ScoreMode::None}) {
            // Each pairing of case and mode starts from a new table, so Score is the result of
            // this one move and not a running sum.
            TableFixture t;
            t.setScore(mode);
            t.setPile(0, c.pile0);
            t.setPile(1, c.pile1);
            t.setWaste(c.waste);
            clickSpot(t, c.first);
            clickSpot(t, c.second);
            const int expected = mode == ScoreMode::Normal ? c.normal : mode == ScoreMode::Vegas ? c.vegas : 0;
            EXPECT_EQ(t.state.Score, expected) << c.kind << " in mode " << int(mode) << "\n" << t.dump();
            // A refused move would also score 0, so the sound is checked to make sure that the
            // cases worth nothing were really played.
            EXPECT_FALSE(t.events.contains("sound card")) << c.kind << "\n" << t.dump();
            EXPECT_EQ(t.state.SelectState, 0) << c.kind;
            // A move worth 0 need not report a score, so the last reported one is compared just
            // for the others.
            if (expected != 0) {
                EXPECT_EQ(t.events.lastScore(), std::to_string(expected)) << c.kind;
            }
        }
    }
}

TEST(Redeal, NormalCostsByLevelAndVegasAllowsTwo) {
    struct Case {
        ScoreMode mode;
        engine::Level level;
        int costPerRedeal;
    };
    for (const Case& c :
         {Case{ScoreMode::Normal, engine::Level::Easy, 100}, Case{ScoreMode::Normal, engine::Level::Medium, 20},
          Case{ScoreMode::Normal, engine::Level::Hard, 20}, Case{ScoreMode::None, engine::Level::Easy, 0}}) {
        TableFixture t;
        t.setScore(c.mode);
        t.setLevel(c.level);
        // Two cards are the fewest that can be turned over, since a waste of one card is refused.
        t.setWaste({"2C", "3C"});
        for (int pass = 1; pass <= 4; ++pass) {
            t.clickStock();  // redeal
            EXPECT_EQ(t.state.StockCount, 2) << pass;
            // The cost adds up and is not held at zero: at Easy the four redeals give -100, -200,
            // -300 and -400, at Medium and Hard -20 to -80.
            EXPECT_EQ(t.state.Score, -c.costPerRedeal * pass);
            while (t.state.StockCount > 0) t.clickStock();
        }
        EXPECT_FALSE(t.events.contains("sound card"));
    }

    TableFixture vegas;
    vegas.setScore(ScoreMode::Vegas);
    vegas.state.Score = -52;
    vegas.setWaste({"2C", "3C"});
    for (int attempt = 1; attempt <= 4; ++attempt) {
        vegas.events.clear();
        vegas.clickStock();
        // The counter goes up on each attempt, refused ones included, so it reads 3 and 4 after
        // the two refusals.
        EXPECT_EQ(vegas.state.VegasPasses, attempt);
        EXPECT_EQ(vegas.state.Score, -52);
        if (attempt <= 2) {
            EXPECT_EQ(vegas.state.StockCount, 2) << attempt;
            // One click turns both cards at Medium, which empties the stock for the next attempt.
            vegas.clickStock();
        } else {
            // A refused redeal in Vegas still reports the unchanged score, and that is its one
            // event.
            EXPECT_EQ(vegas.events.lines(), Lines{"score -52"}) << "refused without a sound";
            EXPECT_EQ(vegas.state.StockCount, 0);
            EXPECT_EQ(vegas.state.WasteTop, 1);
        }
    }

    // After the Vegas passes are used up, Normal still charges but never turns the waste over.
    vegas.table.Normal1Click();
    vegas.clickStock();
    // -52 less the 20 points of a Medium redeal is -72, charged although the stock stays empty.
    // VegasPasses remains 4, so Normal obeys the counter without raising it.
    EXPECT_EQ(vegas.state.Score, -72);
    EXPECT_EQ(vegas.state.StockCount, 0);
    EXPECT_EQ(vegas.state.VegasPasses, 4);
}

// What the engine says of the turn-overs left, which the solver plans by, is what the stock
// does: from any pass count, in each mode, as many as it says and no more.
TEST(Redeal, TurnOversLeftIsWhatTheStockAllows) {
    constexpr int kTries = 5;
    for (ScoreMode mode : {ScoreMode::Normal, ScoreMode::Vegas, ScoreMode::None}) {
        for (int passes = 0; passes <= 4; ++passes) {
            TableFixture t;
            t.setScore(mode);
            t.state.VegasPasses = passes;
            t.setWaste({"2C", "3C"});
            int turnedOver = 0;
            for (int attempt = 0; attempt < kTries; ++attempt) {
                t.clickStock();
                // A refused turn-over leaves the stock empty, and that ends the count.
                if (t.state.StockCount == 0) break;
                ++turnedOver;
                while (t.state.StockCount > 0) t.clickStock();
            }
            // An empty result means no limit and is read as kTries, so all five attempts must then
            // succeed. In Vegas the two redeals allowed give 2 from pass count 0 and 1 from pass
            // count 1.
            EXPECT_EQ(turnedOver, engine::TurnOversLeft(mode, passes).value_or(kTries))
                << "mode " << static_cast<int>(mode) << ", passes " << passes;
        }
    }
}

TEST(Clock, EveryTenthTickCostsTwoPoints) {
    TableFixture t;
    for (int i = 0; i < 95; ++i) t.table.Timer2Timer();
    EXPECT_EQ(t.events.lastTime(), "95");
    EXPECT_EQ(t.state.ElapsedSeconds, 95);
    // 95 ticks hold nine full tens, and 9 * 2 = 18. The five ticks left over stay in PenaltyTick.
    EXPECT_EQ(t.state.Score, -18);
    EXPECT_EQ(t.events.lastScore(), "-18");
    EXPECT_EQ(t.state.PenaltyTick, 5);
    // The score is reported when it changes, not on each tick: the five ticks after the ninetieth
    // do not repeat it.
    EXPECT_EQ(t.events.count("score -18"), 1);
}

TEST(Clock, StartsOnATablePressOnlyWhenNormalAndTimed) {
    struct Case {
        ScoreMode mode;
        engine::Timing timed;
        bool starts;
    };
    constexpr engine::Timing kTimed = engine::Timing::Timed;
    for (const Case& c :
         {Case{ScoreMode::Normal, kTimed, true}, Case{ScoreMode::Normal, engine::Timing::Untimed, false},
          Case{ScoreMode::Vegas, kTimed, false}, Case{ScoreMode::None, kTimed, false}}) {
        TableFixture t;
        t.setScore(c.mode);
        t.settings.setTimedSetting(c.timed);
        // The table is empty, so this press picks nothing. The clock depends on where the press
        // lands, not on whether it makes a move.
        t.table.LeftButtonPress(t.x(2), t.y(3));
        EXPECT_EQ(t.events.contains("start clock"), c.starts);
        TableFixture outside;
        outside.setScore(c.mode);
        outside.settings.setTimedSetting(c.timed);
        // This point lies outside the table area, so the clock stays still even in Normal with
        // timing on.
        outside.table.LeftButtonPress(4, 100);
        EXPECT_EQ(outside.events.lines(), Lines{"sound card"});
    }
}

TEST(ScoreCommands, ChangeTheModeAndEligibilityAsTheyShould) {
    TableFixture t;
    t.state.Score = 35;
    t.state.ElapsedSeconds = 12;
    t.state.HighScoreEligible = 1;
    // The fixture is already in Normal, and choosing the current mode again keeps the eligibility
    // and records nothing.
    t.table.Normal1Click();
    EXPECT_EQ(t.settings.ScoreSetting(), engine::ScoreMode::Normal);
    EXPECT_EQ(t.state.HighScoreEligible, 1);
    EXPECT_TRUE(t.events.lines().empty());

    t.table.Vegas1Click();
    EXPECT_EQ(t.settings.ScoreSetting(), engine::ScoreMode::Vegas);
    EXPECT_EQ(t.state.HighScoreEligible, 0);
    EXPECT_EQ(t.state.Score, 35) << "the score is kept";
    EXPECT_TRUE(t.events.lines().empty()) << "nothing is stopped";

    t.table.None1Click();
    EXPECT_EQ(t.settings.ScoreSetting(), engine::ScoreMode::None);
    // None clears the score and the time, whereas the change to Vegas above kept the 35 points.
    EXPECT_EQ(t.state.Score, 0);
    EXPECT_EQ(t.state.ElapsedSeconds, 0);
    EXPECT_EQ(t.events.lines(), (Lines{"score 0", "time 0", "stop clock"}));
}

TEST(TimedCommand, StartsTheClockAtOnceOrStopsItAndMakesTheGameIneligible) {
    TableFixture t;
    t.setScore(ScoreMode::Vegas);
    t.state.HighScoreEligible = 1;
    t.table.Timed1Click();
    EXPECT_EQ(t.settings.TimedSetting(), engine::Timing::Timed);
    // The command starts the clock itself, without waiting for a press on the table and even in
    // Vegas, where a press would not start it.
    EXPECT_EQ(t.events.lines(), Lines{"start clock"});
    EXPECT_EQ(t.state.HighScoreEligible, 1);
    for (int i = 0; i < 10; ++i) t.table.Timer2Timer();
    EXPECT_EQ(t.state.Score, -2) << "the penalty applies in Vegas too";

    t.events.clear();
    t.table.Timed1Click();
    EXPECT_EQ(t.settings.TimedSetting(), engine::Timing::Untimed);
    EXPECT_EQ(t.events.lines(), Lines{"stop clock"});
    // Turning timing on kept the game eligible; turning it off does not.
    EXPECT_EQ(t.state.HighScoreEligible, 0);

    t.settings.setTimedSetting(static_cast<engine::Timing>(5));  // an unknown value shows as checked
    // The command switches any value other than Untimed off, so 5 goes to Untimed and not to
    // Timed.
    t.table.Timed1Click();
    EXPECT_EQ(t.settings.TimedSetting(), engine::Timing::Untimed);
}

TEST(LevelCommands, EasyAndMediumMakeTheGameIneligibleUntilTheNextDeal) {
    TableFixture t;
    t.setScore(ScoreMode::Normal);
    t.settings.setTimedSetting(engine::Timing::Timed);
    t.setLevel(engine::Level::Hard);
    // This deal finds Normal, Timed and Hard all set, and it makes the game eligible.
    t.table.DealKlondike(1);
    ASSERT_EQ(t.state.HighScoreEligible, 1);
    t.table.Hard1Click();
    EXPECT_EQ(t.state.HighScoreEligible, 1);
    t.table.Easy1Click();
    EXPECT_EQ(t.settings.LevelSetting(), engine::Level::Easy);
    EXPECT_EQ(t.state.HighScoreEligible, 0);
    // Going back to Hard does not restore what Easy took away; that needs the next deal, below.
    t.table.Hard1Click();
    EXPECT_EQ(t.settings.LevelSetting(), engine::Level::Hard);
    EXPECT_EQ(t.state.HighScoreEligible, 0);
    t.table.DealKlondike(2);
    EXPECT_EQ(t.state.HighScoreEligible, 1);
    t.table.Medium1Click();
    EXPECT_EQ(t.settings.LevelSetting(), engine::Level::Medium);
    EXPECT_EQ(t.state.HighScoreEligible, 0);
}

TEST(LevelSetting, AnUnknownLetterPlaysAsMedium) {
    TableFixture t;
    t.setLevel(static_cast<engine::Level>('Z'));
    t.setStock({"2C", "3C", "4C", "5C"});
    t.setWaste({});
    t.clickStock();
    // WasteTop 2 means three cards turned by one click, where Easy would turn one.
    EXPECT_EQ(t.state.WasteTop, 2);
    t.setPile(0, {"[2D]", "9H", "8S"});
    t.clickCell(0, 1);
    EXPECT_EQ(t.state.SelectState, 1);
}

}  // namespace
