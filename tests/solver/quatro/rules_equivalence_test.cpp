// The solver's compact Quatro rules against the game's own: on positions of random games,
// lost ones, won ones and ones whose pairing a refused click ended, the moves the solver calls
// legal are exactly those the game makes when their cells are clicked, and each lands on the
// same position.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "game/engine/quatro.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/position.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/quatro/table_moves.h"
#include "tests/solver/quatro/quatro_table.h"

namespace {

using engine::GameState;
using solver::quatro::Cell;
using solver::quatro::Move;
using solver::quatro::MoveKind;

// A pair as LegalMoves lists it: its cells in reading order.
Move readingOrder(Move move) {
    const auto before = [](Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; };
    if (move.kind == MoveKind::Pair && before(move.second, move.first)) std::swap(move.first, move.second);
    return move;
}

std::set<std::string> texts(const std::vector<Move>& moves) {
    std::set<std::string> result;
    for (const Move& move : moves) result.insert(solver::quatro::MoveText(move));
    return result;
}

struct Seen {
    std::map<MoveKind, int> kinds;
    int won = 0;
    int stuck = 0;
    int pairingEnded = 0;
};

// Compares at one position; returns the solver's legal moves.
std::vector<Move> compareAt(const GameState& state, Seen& seen) {
    const auto position = solver::quatro::PositionOf(state);
    const auto legal = solver::quatro::LegalMoves(position);
    std::vector<Move> accepted;
    for (const Move& move : quatrotest::MovesToTry()) {
        const auto after = quatrotest::GameAfter(state, move);
        EXPECT_EQ(solver::quatro::IsLegal(position, move), after.has_value()) << solver::quatro::MoveText(move);
        if (!after) continue;
        accepted.push_back(readingOrder(move));
        ++seen.kinds[move.kind];
        auto played = position;
        solver::quatro::Apply(played, move);
        EXPECT_EQ(solver::quatro::PositionOf(*after), played) << "after " << solver::quatro::MoveText(move);
        EXPECT_EQ(played.won(), after->QuatroOver != 0) << "after " << solver::quatro::MoveText(move);
    }
    EXPECT_EQ(texts(legal), texts(accepted));
    EXPECT_EQ(legal.size(), texts(legal).size()) << "a legal move listed twice";
    if (legal.empty()) ++(position.won() ? seen.won : seen.stuck);
    return legal;
}

// While pairing, a click on an empty cell the card in hand may not go to ends the pairing and
// moves no card; compares there too.
void compareWithPairingEnded(const GameState& state, Seen& seen) {
    if (state.QuatroPhase != 1 || state.QuatroOver != 0) return;
    for (const Cell cell : quatrotest::AllCells()) {
        if (!engine::isEmptyCell(engine::GridCell(state, cell.column, cell.row)) ||
            engine::MayPlaceAt(engine::CurrentCard(state), cell.column, cell.row)) {
            continue;
        }
        quatrotest::QuatroTable table(state);
        table.table().KeyClick(solver::quatro::SlotOf(cell));
        ASSERT_EQ(table.table().state().QuatroPhase, 0);
        ++seen.pairingEnded;
        compareAt(table.table().state(), seen);
        return;
    }
}

TEST(QuatroRulesEquivalence, SolverAndGameAcceptTheSameMovesInRandomGames) {
    Seen seen;
    std::mt19937 random(20260611);
    for (std::time_t number = 1; number <= 16; ++number) {
        solver::quatro::NumberedDeal deal(number * 104729);
        for (int step = 0;; ++step) {
            SCOPED_TRACE(testing::Message() << "deal " << number * 104729 << " step " << step);
            const auto legal = compareAt(deal.table().state(), seen);
            compareWithPairingEnded(deal.table().state(), seen);
            if (legal.empty() || HasFailure()) break;
            const Move& move = legal[random() % legal.size()];
            ASSERT_TRUE(solver::quatro::PlayOnTable(deal.table(), move)) << solver::quatro::MoveText(move);
        }
    }
    EXPECT_GT(seen.stuck, 0) << "no lost game was reached";
    EXPECT_GT(seen.pairingEnded, 0) << "no pairing was ended by a refused click";
    for (MoveKind kind : {MoveKind::Place, MoveKind::Pair, MoveKind::Ten}) {
        EXPECT_GT(seen.kinds[kind], 0) << "no move of kind " << static_cast<int>(kind) << " was accepted";
    }
}

TEST(QuatroRulesEquivalence, SolverAndGameAcceptTheSameMovesAlongWinningLines) {
    Seen seen;
    for (std::time_t number = 1; seen.won < 3 && number <= 30; ++number) {
        solver::quatro::NumberedDeal deal(number);
        const auto answer = solver::quatro::Solve(deal.position(), quatrotest::kTestLimits);
        if (answer.verdict != solver::Verdict::Winnable) continue;
        for (const Move& move : answer.line) {
            SCOPED_TRACE(testing::Message() << "deal " << number << " before " << solver::quatro::MoveText(move));
            compareAt(deal.table().state(), seen);
            ASSERT_TRUE(solver::quatro::PlayOnTable(deal.table(), move));
        }
        compareAt(deal.table().state(), seen);
    }
    EXPECT_EQ(seen.won, 3);
}

}  // namespace
