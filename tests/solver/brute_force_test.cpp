// The solver's shortcuts against a plain walk over every legal move, stock clicks included,
// on random endgames small enough to walk whole: the two must agree on every one.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>

#include "game/solver/solve.h"

namespace {

using engine::CardCode;
using solver::Position;

struct Rules {
    engine::Level level;
    engine::ScoreMode score;
};

std::string_view bytesOf(const Position& position) {
    return {reinterpret_cast<const char*>(&position), sizeof position};
}

// Endgames with more positions than this are left out, to keep the test short.
constexpr std::size_t kLargestWalk = 100'000;

// Every move, no shortcut: the answer by exhaustion, or nothing for too large a walk.
std::optional<bool> winnableByWalkingEverything(const Position& start, const solver::PlayRules& rules) {
    std::unordered_set<std::string> seen{std::string(bytesOf(start))};
    std::vector<Position> open{start};
    while (!open.empty()) {
        if (seen.size() > kLargestWalk) return std::nullopt;
        const Position position = open.back();
        open.pop_back();
        if (position.won()) return true;
        for (const auto& move : solver::LegalMoves(position, rules)) {
            Position next = position;
            solver::Apply(next, move, rules);
            if (seen.insert(std::string(bytesOf(next))).second) open.push_back(next);
        }
    }
    return false;
}

// The highest cards of each suit are still in play; each pile gets face-down cards under a
// run of the game's kind; the rest make up the stock and waste in random order.
Position randomEndgame(std::mt19937& random, int redealsLeft) {
    Position position;
    position.redealsLeft = redealsLeft;
    std::vector<CardCode> left;
    for (int suit = 0; suit < engine::kSuitCount; ++suit) {
        const int up = engine::kRankCount - 1 - static_cast<int>(random() % 6);
        position.foundation[suit] = static_cast<std::uint8_t>(up);
        for (int rank = up; rank < engine::kRankCount; ++rank) left.push_back(engine::cardOf(rank, suit));
    }
    std::shuffle(left.begin(), left.end(), random);
    for (auto& pile : position.piles) {
        if (left.empty() || random() % 3 == 0) continue;
        const int down = static_cast<int>(random() % 4);
        for (int i = 0; i < down && left.size() > 1; ++i) {
            pile.cards[pile.size++] = left.back();
            left.pop_back();
            ++pile.down;
        }
        pile.cards[pile.size++] = left.back();
        left.pop_back();
        // Lengthen the run with cards that fit, when they are still free.
        for (auto fits = left.begin(); fits != left.end();) {
            if (solver::GoesOnto(pile.top(), *fits) && random() % 2 == 0) {
                pile.cards[pile.size++] = *fits;
                fits = left.erase(fits);
            } else {
                ++fits;
            }
        }
    }
    for (CardCode card : left) position.talon[position.talonSize++] = card;
    position.wasteCount = static_cast<std::uint8_t>(random() % (position.talonSize + 1));
    return position;
}

class ShortcutsAgainstEverything : public testing::TestWithParam<Rules> {};

TEST_P(ShortcutsAgainstEverything, BothAnswerAlikeOnRandomEndgames) {
    const Rules rules = GetParam();
    std::mt19937 random(static_cast<unsigned>(rules.level) * 31 + static_cast<unsigned>(rules.score));
    int winnable = 0;
    int lost = 0;
    for (int game = 0; game < 300; ++game) {
        const int vegasPasses = static_cast<int>(random() % 3);
        const solver::PlayRules playRules{.level = rules.level};
        const Position position = randomEndgame(random, solver::RedealsLeft(rules.score, vegasPasses));
        const auto walked = winnableByWalkingEverything(position, playRules);
        if (!walked) continue;
        const bool expected = *walked;
        const auto answer = solver::Solve(position, playRules, {.positions = 2'000'000});
        ASSERT_NE(answer.verdict, solver::Verdict::Unknown) << "game " << game;
        ASSERT_EQ(answer.verdict == solver::Verdict::Winnable, expected) << "game " << game;
        ++(expected ? winnable : lost);
    }
    // Both answers are common, or the comparison would say little.
    EXPECT_GT(winnable, 100);
    EXPECT_GT(lost, 10);
}

INSTANTIATE_TEST_SUITE_P(EachLevelAndScore, ShortcutsAgainstEverything,
                         testing::Values(Rules{engine::Level::Easy, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Medium, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Hard, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Easy, engine::ScoreMode::Vegas},
                                         Rules{engine::Level::Medium, engine::ScoreMode::Vegas}));

}  // namespace
