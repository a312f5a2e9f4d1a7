// Which deal a new game takes: at once without "Winnable deals only" or outside Klondike; with
// it, the first winnable number from the calendar's, found in the background, and only the
// newest choice deals.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "game/session/new_deals.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"

namespace {

using engine::Level;
using engine::ScoreMode;

class NewDealsTest : public ::testing::Test {
protected:
    NewDealsTest()
        : deals_([this](std::function<void()> work) {
              const std::lock_guard lock(mutex_);
              posted_.push_back(std::move(work));
          }) {}
    // The window's turn: what was posted runs, until nothing is searched any more.
    void runWindow() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (deals_.searching() && std::chrono::steady_clock::now() < deadline) {
            std::deque<std::function<void()>> ready;
            {
                const std::lock_guard lock(mutex_);
                ready.swap(posted_);
            }
            for (auto& work : ready) work();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::function<void(std::uint32_t)> recordInto(std::vector<std::uint32_t>& dealt) {
        return [&dealt](std::uint32_t number) { dealt.push_back(number); };
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    game::NewDeals deals_;
};

TEST_F(NewDealsTest, WithoutWinnableOnlyOrOutsideKlondikeTheCalendarDealsAtOnce) {
    std::vector<std::uint32_t> dealt;
    deals_.choose(1000000001, true, Level::Medium, ScoreMode::Normal, recordInto(dealt));
    deals_.setWinnableOnly(true);
    deals_.choose(1000000002, false, Level::Medium, ScoreMode::Normal, recordInto(dealt));
    EXPECT_EQ(dealt, (std::vector<std::uint32_t>{1000000001, 1000000002}));
    EXPECT_FALSE(deals_.searching());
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
