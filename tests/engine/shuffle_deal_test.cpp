/*
 * Checks the way from a time to a laid-out table: the random generator, the shuffled deck, and the
 * Klondike and Quatro deals made from it. The golden values belong together, since the deck
 * expected for time 1000000000 is the one both golden deals are read from. A changed shuffle
 * therefore breaks the deal tests too. The deal tests start from a table with leftovers where it
 * matters, because a fresh one could not show what a deal resets and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/engine/engine.h"
#include "game/engine/random.h"
#include "test_table.h"

namespace {

using enginetest::TableFixture;

std::vector<int> deckOf(const engine::GameState& state) {
    return {state.Deck, state.Deck + 52};
}

TEST(RuntimeRandom, FollowsTheClassicRecurrence) {
    // From seed 1 the state becomes 22695478, and 22695478 >> 16 = 346 is the first draw. The
    // state moves before the draw is taken, which is why seed 0 gives 0 first (state 1) and then
    // joins the same sequence.
    engine::RuntimeRandom random(1);
    // state 1 -> 22695478 -> ...; draws are bits 16-30 of each new state.
    EXPECT_EQ(random.draw(), 346);
    EXPECT_EQ(random.draw(), 130);
    EXPECT_EQ(random.draw(), 10982);
    engine::RuntimeRandom zero(0);
    EXPECT_EQ(zero.draw(), 0);  // state 1
    EXPECT_EQ(zero.draw(), 346);
}

TEST(ShuffleDeck, GoldenDeckForTime1000000000) {
    engine::GameState state;
    engine::ShuffleDeck(state, 1000000000);
    const std::vector<int> expected = {41, 23, 50, 40, 11, 7,  44, 0,  26, 49, 28, 20, 24, 47, 10, 2,  31, 36,
                                       51, 18, 17, 21, 15, 9,  6,  48, 35, 16, 29, 42, 22, 37, 3,  43, 32, 19,
                                       14, 34, 8,  12, 30, 27, 39, 25, 38, 45, 5,  4,  1,  46, 33, 13};
    EXPECT_EQ(deckOf(state), expected);
}

TEST(ShuffleDeck, TimeZeroCutsAtZeroAndLeavesThePhaseTwoOrder) {
    engine::GameState state;
    engine::ShuffleDeck(state, 0);
    const std::vector<int> phaseTwo = {0,  29, 6,  17, 20, 1,  42, 2,  16, 30, 39, 37, 36, 7,  40, 23, 47, 46,
                                       26, 33, 4,  31, 45, 34, 25, 38, 44, 41, 35, 19, 5,  27, 13, 15, 51, 14,
                                       21, 18, 43, 49, 28, 3,  22, 11, 12, 32, 9,  8,  10, 48, 50, 24};
    EXPECT_EQ(deckOf(state), phaseTwo);
}

TEST(ShuffleDeck, AlwaysAPermutationAndTheSameWithinOneSecond) {
    // The last time is 2^32 - 1, the largest that fits in 32 unsigned bits.
    for (std::time_t now : {std::time_t{1}, std::time_t{86400}, std::time_t{1700000000}, std::time_t{4294967295LL}}) {
        engine::GameState a;
        engine::GameState b;
        engine::ShuffleDeck(a, now);
        engine::ShuffleDeck(b, now);
        auto sorted = deckOf(a);
        std::sort(sorted.begin(), sorted.end());
        // After sorting, position i holds i only if each code from 0 to 51 occurs exactly once, so
        // this finds lost and doubled cards alike.
        for (int i = 0; i < 52; ++i) ASSERT_EQ(sorted[i], i) << "time " << now;
        EXPECT_EQ(deckOf(a), deckOf(b));
    }
    engine::GameState a;
    engine::GameState b;
    engine::ShuffleDeck(a, 1000000000);
    engine::ShuffleDeck(b, 1000000001);
    EXPECT_NE(deckOf(a), deckOf(b));
}

TEST(DealKlondike, GoldenDealForTime1000000000) {
    TableFixture t;
    t.table.DealKlondike(1000000000);
    // Cards are dealt pile by pile from the front of the deck, and a face-down card is its code
    // plus 64. Pile 0 takes deck[0] = 41; pile 1 takes deck[1] = 23 face down, stored as 87, and
    // deck[2] = 50 face up.
    const auto& tab = t.state.Tableau;
    EXPECT_EQ(tab[0][0], 41);
    EXPECT_EQ(tab[0][1], engine::kNoCard);
    EXPECT_EQ(tab[1][0], 87);
    EXPECT_EQ(tab[1][1], 50);
    // Pile 6 takes deck[21] to deck[27]: 21, 15, 9, 6, 48 and 35 face down, each with 64 added,
    // then 16 face up.
    const int pile6[] = {85, 79, 73, 70, 112, 99, 16};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(tab[6][i], pile6[i]) << i;
    for (int pile = 0; pile < 7; ++pile) {
        for (int cell = pile + 1; cell < 19; ++cell) EXPECT_EQ(tab[pile][cell], engine::kNoCard);
    }
    EXPECT_EQ(t.state.StockCount, 24);
    EXPECT_EQ(t.state.WasteTop, -1);
    // The seven piles use 1 + 2 + ... + 7 = 28 cards, so the stock is the deck from index 28 on,
    // in the same order.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(t.state.Stock[i], t.state.Deck[28 + i]);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(t.state.Foundations[f], engine::kNoCard);

    t.clickStock();
    // The stock turns from its end: 13 is deck[51], the last card of the golden deck.
    EXPECT_EQ(t.state.Waste[0], 13) << t.dump();
}

TEST(DealKlondike, ResetsScoringClearsThePickAndStopsTheClock) {
    struct Case {
        engine::ScoreMode mode;
        engine::Level level;
        engine::Timing timed;
        const char* score;
        int eligible;
    };
    constexpr auto kHard = engine::Level::Hard;
    constexpr auto kTimed = engine::Timing::Timed;
    // A game counts for the high scores only with Normal scoring, the Hard level and a clock; each
    // row after the second changes one of these. The last row holds a timing value of 7, which
    // must count as timed like any value other than Untimed.
    const Case cases[] = {
        {engine::ScoreMode::Vegas, kHard, kTimed, "-52", 0},
        {engine::ScoreMode::Normal, kHard, kTimed, "0", 1},
        {engine::ScoreMode::Normal, engine::Level::Medium, kTimed, "0", 0},
        {engine::ScoreMode::Normal, kHard, engine::Timing::Untimed, "0", 0},
        {engine::ScoreMode::None, kHard, kTimed, "0", 0},
        {engine::ScoreMode::Normal, kHard, static_cast<engine::Timing>(7), "0", 1},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.setScore(c.mode);
        t.setLevel(c.level);
        t.settings.setTimedSetting(c.timed);
        // Every field checked after the deal gets a leftover value first; on a fresh state the
        // checks for zero would pass even if the deal reset nothing.
        t.state.Score = 999;
        t.state.ElapsedSeconds = 77;
        t.state.PenaltyTick = 4;
        t.state.VegasPasses = 3;
        t.state.SelectState = 1;
        t.state.RunSelected = 1;
        t.state.HardMoveAllowed = engine::HardMoveAllowed::Yes;
        t.table.DealKlondike(5);
        // The whole list is compared, so both the order of the effects and the absence of others
        // are part of the rule.
        EXPECT_EQ(t.events.lines(),
                  (std::vector<std::string>{"hide pick", std::string("score ") + c.score, "time 0", "stop clock"}));
        EXPECT_EQ(std::to_string(t.state.Score), c.score);
        EXPECT_EQ(t.state.HighScoreEligible, c.eligible)
            << engine::underlying(c.level) << int(engine::underlying(c.timed));
        EXPECT_EQ(t.state.ElapsedSeconds, 0);
        EXPECT_EQ(t.state.PenaltyTick, 0);
        EXPECT_EQ(t.state.VegasPasses, 0);
        EXPECT_EQ(t.state.SelectState, 0);
        EXPECT_EQ(t.state.RunSelected, 0);
        EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
    }
}

TEST(DealQuatro, EmptyGridAllCardsInTheStockAndTheLastInHand) {
    TableFixture t;
    t.state.Tableau[5][3] = 17;  // outside the grid: left as the last Klondike game left it
    t.state.Score = 40;
    t.table.DealQuatro(1000000000);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) EXPECT_EQ(t.state.Tableau[column][row], engine::kNoCard);
    }
    for (int i = 0; i < 52; ++i) EXPECT_EQ(t.state.Stock[i], t.state.Deck[i]);
    EXPECT_EQ(engine::CurrentCard(t.state), t.state.Deck[51]);
    EXPECT_EQ(engine::CurrentCard(t.state), 13);
    for (int i = 1; i < 52; ++i) EXPECT_EQ(t.state.Waste[i], engine::kNoCard);
    // With Stock[51] in hand, 51 cards remain at indices 0 to 50. In Quatro StockCount is thus the
    // index of the next card, where the Klondike deal sets it to the number of cards, 24.
    EXPECT_EQ(t.state.StockCount, 50);
    EXPECT_EQ(t.state.PlacedCount, 0);
    EXPECT_EQ(t.state.QuatroPhase, 0);
    EXPECT_EQ(t.state.QuatroOver, 0);
    EXPECT_EQ(t.state.Tableau[5][3], 17);
    EXPECT_EQ(t.state.Score, 40);  // no score, no clock in Quatro
    EXPECT_TRUE(t.events.lines().empty());
}

}  // namespace
