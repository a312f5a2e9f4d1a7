// Every line the solver calls winning is played through the game itself and must win; on the
// way, the quick proof of a lost game must never fire.
#include <gtest/gtest.h>

#include "game/solver/quatro/lost_cause.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/quatro/table_moves.h"
#include "tests/solver/quatro/quatro_table.h"

namespace {

using quatrotest::kTestLimits;

// Plays on the caller's deal, which must stand exactly where the line was searched from. A failed
// ASSERT leaves only this function, so the caller's loop goes on.
void playToWin(solver::quatro::NumberedDeal& deal, const std::vector<solver::quatro::Move>& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Tested before every move, the first included: each position on a winning line can still
        // be won, so the quick proof must stay silent.
        ASSERT_FALSE(solver::quatro::CannotBeWon(deal.position()))
            << "a winnable position called lost before move " << i;
        ASSERT_TRUE(solver::quatro::PlayOnTable(deal.table(), line[i]))
            << "move " << i << ": " << solver::quatro::MoveText(line[i]);
    }
    EXPECT_TRUE(deal.table().won());
}

TEST(QuatroWinningLines, EveryWinningLineWinsInTheGame) {
    int winnable = 0;
    int notWinnable = 0;
    constexpr int kDeals = 300;
    for (std::time_t number = 1; number <= kDeals; ++number) {
        SCOPED_TRACE(testing::Message() << "deal " << number);
        solver::quatro::NumberedDeal deal(number);
        const auto answer = solver::quatro::Solve(deal.position(), kTestLimits);
        // An Unknown verdict adds to neither count, which lets the last check below limit the
        // undecided deals.
        if (answer.verdict == solver::Verdict::NotWinnable) ++notWinnable;
        if (answer.verdict != solver::Verdict::Winnable) continue;
        ++winnable;
        playToWin(deal, answer.line);
    }
    EXPECT_GT(winnable, kDeals / 3);
    EXPECT_GT(notWinnable, kDeals / 4);
    // Multiplying first matters in whole numbers: 300 * 99 / 100 is 297, so at most 3 deals may
    // stay undecided, while 99 / 100 alone would be 0.
    EXPECT_GE(notWinnable + winnable, kDeals * 99 / 100) << "too many deals left undecided";
}

// A hint is asked in the middle of a game.
TEST(QuatroWinningLines, ALineFromTheMiddleOfAGameWinsToo) {
    int checked = 0;
    for (std::time_t number = 1; number <= 20 && checked < 5; ++number) {
        SCOPED_TRACE(testing::Message() << "deal " << number);
        solver::quatro::NumberedDeal deal(number);
        const auto first = solver::quatro::Solve(deal.position(), kTestLimits);
        if (first.verdict != solver::Verdict::Winnable) continue;
        // Half the line, rounded down: 7 moves of 15.
        for (std::size_t i = 0; i < first.line.size() / 2; ++i) {
            ASSERT_TRUE(solver::quatro::PlayOnTable(deal.table(), first.line[i]));
        }
        const auto again = solver::quatro::Solve(deal.position(), kTestLimits);
        // The moves so far came from a winning line, so the position must still be winnable. The
        // new line may differ from the rest of the first and is played out on its own.
        ASSERT_EQ(again.verdict, solver::Verdict::Winnable);
        playToWin(deal, again.line);
        ++checked;
    }
    // Fails if the first 20 deals do not yield five winnable ones.
    EXPECT_EQ(checked, 5);
}

}  // namespace
