// The levels form an order: turning one card is looser than turning three, Hard's rule and
// Vegas's limit on turn-overs only take moves away. So no deal is won at Hard or in Vegas and
// lost at Medium, and none is won at Medium and lost at Easy. Each search proves its answer on
// its own, so a fault in one level's moves or in the proof of loss shows as a break in the order.
#include <gtest/gtest.h>

#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"

namespace {

using engine::Level;
using engine::ScoreMode;
using solver::Verdict;

// Bounded by positions, not time, so that slow builds answer as fast ones do.
constexpr solver::Limits kTestLimits{.cpuSeconds = 600.0, .memoryBytes = std::size_t{32} << 20, .positions = 20'000};

Verdict verdictOf(Level level, ScoreMode score, std::time_t number) {
    solver::NumberedDeal deal(level, score, number);
    const auto rules = deal.rules();
    return solver::Solve(deal.position(), rules, kTestLimits).verdict;
}

// The looser rules win whatever the stricter win.
struct Looser {
    Level strictLevel;
    ScoreMode strictScore;
    Level looseLevel;
};

constexpr Looser kOrder[] = {
    {Level::Medium, ScoreMode::Normal, Level::Easy},
    {Level::Hard, ScoreMode::Normal, Level::Medium},
    {Level::Medium, ScoreMode::Vegas, Level::Medium},
    {Level::Easy, ScoreMode::Vegas, Level::Easy},
};

TEST(LevelOrder, NoDealIsWonUnderStricterRulesAndLostUnderLooserOnes) {
    for (const Looser& pair : kOrder) {
        int compared = 0;
        int strictWins = 0;
        int looseLosses = 0;
        for (std::time_t number = 1; number <= 200; ++number) {
            const Verdict strict = verdictOf(pair.strictLevel, pair.strictScore, number);
            const Verdict loose = verdictOf(pair.looseLevel, ScoreMode::Normal, number);
            if (strict == Verdict::Unknown || loose == Verdict::Unknown) continue;
            ++compared;
            strictWins += strict == Verdict::Winnable ? 1 : 0;
            looseLosses += loose == Verdict::NotWinnable ? 1 : 0;
            EXPECT_FALSE(strict == Verdict::Winnable && loose == Verdict::NotWinnable)
                << "deal " << number << " won at level " << static_cast<int>(pair.strictLevel) << " score "
                << static_cast<int>(pair.strictScore) << ", lost at level " << static_cast<int>(pair.looseLevel);
        }
        // Both answers must be common for the order to be tried.
        EXPECT_GT(compared, 70);
        EXPECT_GT(strictWins, 40);
        EXPECT_GT(looseLosses, 4);
    }
}

}  // namespace
