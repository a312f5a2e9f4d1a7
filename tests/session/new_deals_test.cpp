// Which deal a new game takes: at once without "Winnable deals only" or outside Klondike; with
// it, the first winnable number from the calendar's, found in the background, and only the
// newest choice deals.
#include <gtest/gtest.h>

#include <vector>

#include "game/session/new_deals.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/solve.h"
#include "tests/session/window_stand_in.h"

namespace {

using engine::Level;
using engine::ScoreMode;

class NewDealsTest : public ::testing::Test {
protected:
    NewDealsTest() : deals_(window_.poster()) {}
    // The window's turn: what was posted runs, until nothing is searched any more.
    void runWindow() {
        window_.runUntil([this] { return !deals_.searching(); });
    }
    std::function<void(std::uint32_t)> recordInto(std::vector<std::uint32_t>& dealt) {
        return [&dealt](std::uint32_t number) { dealt.push_back(number); };
    }

    fixture::WindowStandIn window_;
    game::NewDeals deals_;
};

TEST_F(NewDealsTest, WithoutWinnableOnlyTheCalendarDealsAtOnce) {
    std::vector<std::uint32_t> dealt;
    deals_.choose(1000000001, true, Level::Medium, ScoreMode::Normal, recordInto(dealt));
    deals_.choose(1000000002, false, Level::Medium, ScoreMode::Normal, recordInto(dealt));
    EXPECT_EQ(dealt, (std::vector<std::uint32_t>{1000000001, 1000000002}));
    EXPECT_FALSE(deals_.searching());
}

TEST_F(NewDealsTest, WinnableOnlyDealsAWinnableQuatroNumberToo) {
    deals_.setWinnableOnly(true);
    std::vector<std::uint32_t> dealt;
    deals_.choose(1000000000, false, Level::Medium, ScoreMode::Normal, recordInto(dealt));
    runWindow();
    ASSERT_EQ(dealt.size(), 1u);
    EXPECT_GE(dealt[0], 1000000000u);
    const solver::quatro::NumberedDeal deal(dealt[0]);
    EXPECT_EQ(solver::quatro::Solve(deal.position()).verdict, solver::Verdict::Winnable);
}

TEST_F(NewDealsTest, WinnableOnlyDealsTheNewestChoiceOfAWinnableNumber) {
    deals_.setWinnableOnly(true);
    std::vector<std::uint32_t> dealt;
    deals_.choose(1000000000, true, Level::Hard, ScoreMode::Vegas, recordInto(dealt));
    deals_.choose(1000000100, true, Level::Medium, ScoreMode::Normal, recordInto(dealt));
    EXPECT_TRUE(dealt.empty());
    runWindow();
    ASSERT_EQ(dealt.size(), 1u);
    EXPECT_GE(dealt[0], 1000000100u);
    const solver::NumberedDeal deal(Level::Medium, ScoreMode::Normal, dealt[0]);
    EXPECT_EQ(solver::Solve(deal.position(), deal.rules(), {.cpuSeconds = 30}).verdict, solver::Verdict::Winnable);
}

}  // namespace
