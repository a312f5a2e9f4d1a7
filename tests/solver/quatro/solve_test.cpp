// The search on small laid-out positions whose answers are known, each winning line played
// through the game to its win; and the limits that stop a search unanswered.
#include <gtest/gtest.h>

#include <atomic>

#include "game/solver/quatro/lost_cause.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/quatro/table_moves.h"
#include "tests/solver/quatro/quatro_table.h"

namespace {

using quatrotest::Layout;
using solver::Verdict;

// One laid-out position with the verdict the search must give. A NotWinnable row leaves moves at 0
// and the test never reads it, but for the position won already 0 is a real expectation: the line
// must be empty.
struct Case {
    const char* name;
    Layout layout;
    Verdict verdict;
    // Winnable: how many moves the line has.
    std::size_t moves = 0;
};

// Kings in the corners, Queens in the middle of the top and bottom rows, Jacks in the middle
// of the side columns.
const Case kCases[] = {
    {"won in one pair: the Three on a Queen's cell leaves with the Seven",
     {.rows =
          {{{"KC", "QC", "QD", "KD"}, {"JC", "7H", "2S", "JD"}, {"JH", "4S", "5S", "JS"}, {"KH", "3C", "QH", "KS"}}},
      .hand = "QS",
      .coming = {"9C"},
      .pairing = true},
     Verdict::Winnable,
     2},
    {"won by a Ten leaving alone",
     {.rows =
          {{{"KC", "QC", "QD", "KD"}, {"JC", "7H", "2S", "JD"}, {"JH", "4S", "5S", "JS"}, {"KH", "10C", "QH", "KS"}}},
      .hand = "QS",
      .coming = {},
      .pairing = true},
     Verdict::Winnable,
     2},
    {"won already",
     {.rows =
          {{{"KC", "QC", "QD", "KD"}, {"JC", "7H", "2S", "JD"}, {"JH", "4S", "5S", "JS"}, {"KH", "QS", "QH", "KS"}}},
      .hand = "9C",
      .coming = {},
      .pairing = true},
     Verdict::Winnable,
     0},
    {"lost: the King in hand finds no free corner and the grid is not full",
     {.rows =
          {{{"3C", "QC", "QD", "KD"}, {"JC", "--", "--", "JD"}, {"JH", "--", "--", "JS"}, {"KH", "4C", "QH", "KS"}}},
      .hand = "KC",
      .coming = {"7H", "6D", "9S", "QS"},
      .pairing = false},
     Verdict::NotWinnable},
    {"won: the Seven comes in time to take the Three off the Queen's cell",
     {.rows =
          {{{"KC", "QC", "QD", "KD"}, {"JC", "2S", "--", "JD"}, {"JH", "4S", "--", "JS"}, {"KH", "3C", "QH", "KS"}}},
      .hand = "5C",
      .coming = {"7H", "QS"},
      .pairing = false},
     Verdict::Winnable,
     4},
    {"lost: the Seven would come only after the last Queen",
     {.rows =
          {{{"KC", "QC", "QD", "KD"}, {"JC", "2S", "--", "JD"}, {"JH", "4S", "--", "JS"}, {"KH", "3C", "QH", "KS"}}},
      .hand = "5C",
      .coming = {"9D", "QS", "7H"},
      .pairing = false},
     Verdict::NotWinnable},
    {"lost: the stock has run out before the last Queen came",
     {.rows =
          {{{"KC", "QC", "QD", "KD"}, {"JC", "7H", "3S", "JD"}, {"JH", "4S", "5S", "JS"}, {"KH", "2C", "QH", "KS"}}},
      .hand = "--",
      .coming = {},
      .pairing = true},
     Verdict::NotWinnable},
};

// The solver gets only the position made from the laid-out state, while the state itself goes on a
// game table. A winning line is therefore judged by the game and not by the solver's own rules.
TEST(QuatroSolve, SmallPositionsHaveTheirKnownAnswers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const engine::GameState state = quatrotest::LaidOut(c.layout);
        const auto answer = solver::quatro::Solve(solver::quatro::PositionOf(state), quatrotest::kTestLimits);
        // A wrong verdict ends the whole test, so later cases are not tried; SCOPED_TRACE names
        // the case that failed.
        ASSERT_EQ(answer.verdict, c.verdict);
        if (c.verdict != Verdict::Winnable) continue;
        // The exact length matters. With the Five in hand and the Seven next, the line needs both
        // placed to fill the grid, the Three and Seven paired off, and the Queen placed: 4 moves.
        EXPECT_EQ(answer.line.size(), c.moves);
        quatrotest::QuatroTable table(state);
        for (const auto& move : answer.line) {
            ASSERT_TRUE(solver::quatro::PlayOnTable(table.table(), move)) << solver::quatro::MoveText(move);
        }
        // With an empty line no move is played, so here the game itself must see the laid-out grid
        // as won.
        EXPECT_TRUE(table.table().won());
    }
}

// The first deal whose search enters many positions, and how many.
struct LongSearch {
    std::time_t deal;
    // Positions the search entered before it reached its verdict; each limited search must stay
    // below this.
    std::uint64_t positions;
};

// Tries deals from 1 upwards and returns only when one qualifies. An Unknown verdict is passed
// over because its count tells where a limit struck, not how long the full search is: a deal
// decided after 150,000 positions is too short, and one undecided at 2,000,000 has no known
// length.
LongSearch aLongSearch() {
    for (std::time_t number = 1;; ++number) {
        const solver::quatro::NumberedDeal deal(number);
        const auto answer = solver::quatro::Solve(deal.position(), {.cpuSeconds = 60.0, .positions = 2'000'000});
        if (answer.verdict != Verdict::Unknown && answer.positions > 200'000) return {number, answer.positions};
    }
}

// Each case makes one limit tight and, where it is another limit that is tested, allows 60 seconds
// of CPU time. The long deal matters: a short search could finish before the limit took hold and
// give a real verdict.
TEST(QuatroSolve, EachLimitStopsTheSearchUnanswered) {
    const LongSearch search = aLongSearch();
    const solver::quatro::NumberedDeal deal(search.deal);
    // Set before any search starts, so the cancel case is cancelled from the outset. The limits
    // hold only its address, so it must outlive the searches.
    const std::atomic<bool> cancelled{true};
    const struct {
        const char* name;
        solver::Limits limits;
    } cases[] = {
        {"positions", {.cpuSeconds = 60.0, .positions = 1000}},
        {"CPU time", {.cpuSeconds = 0.0}},
        {"memory", {.cpuSeconds = 60.0, .memoryBytes = 0}},
        {"cancel", {.cpuSeconds = 60.0, .cancel = &cancelled}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = solver::quatro::Solve(deal.position(), c.limits);
        EXPECT_EQ(answer.verdict, Verdict::Unknown);
        EXPECT_TRUE(answer.line.empty());
        // Strictly fewer positions than the full search entered shows that the limit cut the work
        // short, and did not merely withhold the answer.
        EXPECT_LT(answer.positions, search.positions);
    }
}

}  // namespace
