// A deal number gives the same deal on every build, for good: the golden file holds the first
// and last cards of a thousand deal numbers in both games, as the game deals them today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/engine/engine.h"
#include "tests/engine/deal_number_golden.h"

namespace {

TEST(DealNumbers, EveryNumberDealsTheCardsTheGoldenFileHolds) {
    std::ifstream golden(VADI_DEAL_NUMBER_GOLDEN);
    ASSERT_TRUE(golden) << VADI_DEAL_NUMBER_GOLDEN;
    std::string line;
    std::size_t checked = 0;
    while (std::getline(golden, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::uint32_t number = 0;
        std::array<int, 4> cards{};
        fields >> number >> cards[0] >> cards[1] >> cards[2] >> cards[3];
        ASSERT_TRUE(fields) << line;
        EXPECT_EQ(dealnumbers::cardsOf(number), cards) << "deal " << number;
        ++checked;
    }
    EXPECT_EQ(checked, dealnumbers::kNumbers().size());
}

// The deal keeps its number, and the same number deals the same cards again.
TEST(DealNumbers, ADealKnowsItsNumber) {
    engine::SettingsRecord settings;
    engine::NoStatus status;
    engine::Table table(settings, status);
    table.DealKlondike(1000000000);
    EXPECT_EQ(table.state().DealNumber, 1000000000u);
    const engine::GameState first = table.state();
    table.DealQuatro(4294967295);
    EXPECT_EQ(table.state().DealNumber, 4294967295u);
    table.DealKlondike(1000000000);
    EXPECT_FALSE(engine::CardsDiffer(first, table.state()));
}

}  // namespace
