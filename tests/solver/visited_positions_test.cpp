// The search's memory: a position it holds is found again, one it has let go of is taken in
// again as new, and making room never loses a position it kept.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/solver/visited_positions.h"

namespace {

std::vector<solver::PackedPosition> distinctPositions(std::size_t count) {
    std::mt19937_64 random(7);
    std::vector<solver::PackedPosition> positions(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i].words = {random(), random(), i + 1};
    }
    return positions;
}

TEST(VisitedPositions, EachPositionIsNewOnlyOnce) {
    solver::VisitedPositions visited(std::size_t{4} << 20);
    const auto positions = distinctPositions(100'000);
    for (const auto& position : positions) ASSERT_TRUE(visited.insert(position));
    for (const auto& position : positions) ASSERT_FALSE(visited.insert(position));
    EXPECT_EQ(visited.size(), positions.size());
}

TEST(VisitedPositions, MakingRoomKeepsEveryPositionItDoesNotLetGo) {
    // Small enough to fill: 4 MiB hold about 175,000 positions.
    solver::VisitedPositions visited(std::size_t{4} << 20);
    const auto positions = distinctPositions(150'000);
    std::size_t inserted = 0;
    while (!visited.full() && inserted < positions.size()) ASSERT_TRUE(visited.insert(positions[inserted++]));
    ASSERT_TRUE(visited.full());
    for (unsigned round = 0; round < 3; ++round) {
        const std::size_t before = visited.size();
        visited.forgetHalf(round);
        const std::size_t kept = visited.size();
        EXPECT_FALSE(visited.full());
        EXPECT_GT(kept, before * 4 / 10);
        EXPECT_LT(kept, before * 6 / 10);
        // Every position is either still there or taken in again; none is there twice.
        std::size_t found = 0;
        for (std::size_t i = 0; i < inserted; ++i) found += visited.insert(positions[i]) ? 0 : 1;
        EXPECT_EQ(found, kept) << "round " << round;
        EXPECT_EQ(visited.size(), inserted);
    }
}

}  // namespace
