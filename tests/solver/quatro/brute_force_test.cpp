// The solver's shortcuts (interchangeable cells, moves tried once per kind, the quick proofs
// of a lost game) against a plain walk over every legal move on random endgames small enough
// to walk whole: the two must agree on every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>

#include "game/solver/quatro/solve.h"

namespace {

using engine::CardCode;
using solver::quatro::Position;

std::string bytesOf(const Position& position) {
    std::string bytes(position.grid.begin(), position.grid.end());
    bytes.append(position.stock.begin(), position.stock.begin() + position.stockCount);
    bytes += static_cast<char>(position.inHand);
    bytes += position.pairing ? 'p' : '-';
    return bytes;
}

// Endgames with more positions than this are left out, to keep the test short.
constexpr std::size_t kLargestWalk = 200'000;

// Every move, no shortcut: the answer by exhaustion, or nothing for too large a walk.
std::optional<bool> winnableByWalkingEverything(const Position& start) {
    std::unordered_set<std::string> seen{bytesOf(start)};
    std::vector<Position> open{start};
    while (!open.empty()) {
        if (seen.size() > kLargestWalk) return std::nullopt;
        const Position position = open.back();
        open.pop_back();
        if (position.won()) return true;
        for (const auto& move : solver::quatro::LegalMoves(position)) {
            Position next = position;
            solver::quatro::Apply(next, move);
            if (seen.insert(bytesOf(next)).second) open.push_back(next);
        }
    }
    return false;
}

// One to three face cards still to come among a few other cards; the rest of the face cards
// on their cells, and number cards on about half of the other cells.
Position randomEndgame(std::mt19937& random) {
    const auto& cells = solver::quatro::TheGridCells();
    std::vector<CardCode> faces;
    std::vector<CardCode> numbers;
    for (CardCode card = 0; card < engine::kCardCount; ++card)
        (engine::isFaceCard(card) ? faces : numbers).push_back(card);
    std::shuffle(faces.begin(), faces.end(), random);
    std::shuffle(numbers.begin(), numbers.end(), random);
    const std::size_t facesToCome = 1 + random() % 3;
    Position position;
    for (std::size_t i = facesToCome; i < faces.size(); ++i) {
        std::vector<int> free;
        for (int index = 0; index < solver::quatro::kCellCount; ++index) {
            if ((cells.takes[faces[i]] >> index & 1) && engine::isEmptyCell(position.grid[index]))
                free.push_back(index);
        }
        position.grid[free[random() % free.size()]] = faces[i];
    }
    for (CardCode& cell : position.grid) {
        if (engine::isEmptyCell(cell) && random() % 8 < 5) {
            cell = numbers.back();
            numbers.pop_back();
        }
    }
    std::vector<CardCode> coming(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(facesToCome));
    coming.insert(coming.end(), numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(random() % 8));
    std::shuffle(coming.begin(), coming.end(), random);
    position.inHand = coming.front();
    position.stockCount = static_cast<std::uint8_t>(coming.size() - 1);
    for (std::size_t i = 1; i < coming.size(); ++i) position.stock[coming.size() - 1 - i] = coming[i];
    const bool full = std::none_of(position.grid.begin(), position.grid.end(), engine::isEmptyCell);
    position.pairing = full || random() % 2 == 0;
    return position;
}

TEST(QuatroBruteForce, TheSearchAgreesWithAWalkOverEveryMove) {
    std::mt19937 random(424242);
    int winnable = 0;
    int notWinnable = 0;
    for (int game = 0; game < 600; ++game) {
        const Position position = randomEndgame(random);
        const auto walked = winnableByWalkingEverything(position);
        if (!walked) continue;
        SCOPED_TRACE(testing::Message() << "endgame " << game);
        const auto answer = solver::quatro::Solve(position, {.cpuSeconds = 600.0});
        ASSERT_EQ(answer.verdict, *walked ? solver::Verdict::Winnable : solver::Verdict::NotWinnable);
        ++(*walked ? winnable : notWinnable);
        Position played = position;
        for (const auto& move : answer.line) {
            ASSERT_TRUE(solver::quatro::IsLegal(played, move)) << solver::quatro::MoveText(move);
            solver::quatro::Apply(played, move);
        }
        EXPECT_EQ(played.won(), *walked);
    }
    EXPECT_GT(winnable, 100);
    EXPECT_GT(notWinnable, 100);
}

}  // namespace
