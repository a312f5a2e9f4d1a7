// Every line the solver calls winning is played through the game itself and must win; on the
// way, the quick proof of a lost game must never fire.
#include <gtest/gtest.h>

#include "game/engine/piles.h"
#include "game/solver/lost_cause.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"

namespace {

struct Rules {
    engine::Level level;
    engine::ScoreMode score;
};

// Bounded by positions, not time, so that slow builds answer as fast ones do.
constexpr solver::Limits kTestLimits{.cpuSeconds = 600.0, .memoryBytes = std::size_t{32} << 20, .positions = 300'000};

solver::Answer solveNow(solver::NumberedDeal& deal) {
    const auto rules = deal.rules();
    return solver::Solve(deal.position(), rules, kTestLimits);
}

// Plays the line; every move must be taken and the last must win.
void playToWin(solver::NumberedDeal& deal, const std::vector<solver::Move>& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        ASSERT_FALSE(solver::CannotBeWon(deal.position())) << "a winnable position called lost before move " << i;
        ASSERT_TRUE(solver::PlayOnTable(deal.table(), line[i])) << "move " << i << ": " << solver::MoveText(line[i]);
    }
    EXPECT_TRUE(engine::AllFoundationsComplete(deal.table().state()));
}

class WinningLines : public testing::TestWithParam<Rules> {};

TEST_P(WinningLines, EveryWinningLineWinsInTheGame) {
    const Rules rules = GetParam();
    int winnable = 0;
    int notWinnable = 0;
    for (std::time_t number = 1; number <= 15; ++number) {
        SCOPED_TRACE(testing::Message() << "deal " << number);
        solver::NumberedDeal deal(rules.level, rules.score, number);
        const auto answer = solveNow(deal);
        if (answer.verdict == solver::Verdict::NotWinnable) ++notWinnable;
        if (answer.verdict != solver::Verdict::Winnable) continue;
        ++winnable;
        playToWin(deal, answer.line);
    }
    EXPECT_GT(winnable, 5);
    EXPECT_GT(notWinnable, 0);
    EXPECT_GE(notWinnable + winnable, 8) << "too many deals left undecided";
}

// A hint is asked in the middle of a game, after redeals and with cards already up.
TEST_P(WinningLines, ALineFromTheMiddleOfAGameWinsToo) {
    const Rules rules = GetParam();
    int checked = 0;
    for (std::time_t number = 1; number <= 12 && checked < 3; ++number) {
        SCOPED_TRACE(testing::Message() << "deal " << number);
        solver::NumberedDeal deal(rules.level, rules.score, number);
        const auto first = solveNow(deal);
        if (first.verdict != solver::Verdict::Winnable || first.line.size() < 40) continue;
        for (std::size_t i = 0; i < first.line.size() / 2; ++i) {
            ASSERT_TRUE(solver::PlayOnTable(deal.table(), first.line[i]));
        }
        const auto again = solveNow(deal);
        ASSERT_EQ(again.verdict, solver::Verdict::Winnable);
        playToWin(deal, again.line);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(EachLevelAndScore, WinningLines,
                         testing::Values(Rules{engine::Level::Easy, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Medium, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Hard, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Medium, engine::ScoreMode::Vegas}));

}  // namespace
