#include <gtest/gtest.h>

#include <atomic>

#include "game/solver/lost_cause.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "tests/support/card_notation.h"

namespace {

using cardnotation::card;
using engine::GameState;
using engine::Level;
using engine::ScoreMode;

// Every card on the foundations but those named, which must be the highest of their suits;
// they go into the stock (first listed turns
// first), the waste (last listed on top) and the piles (first listed at the bottom, "[..]"
// face down).
GameState endgame(std::vector<std::string_view> stock, std::vector<std::string_view> waste,
                  std::vector<std::vector<std::string_view>> piles = {}) {
    GameState state;
    for (auto& pile : state.Tableau) std::fill(std::begin(pile), std::end(pile), engine::kNoCard);
    std::fill(std::begin(state.Stock), std::end(state.Stock), engine::kNoCard);
    std::fill(std::begin(state.Waste), std::end(state.Waste), engine::kNoCard);
    bool left[engine::kCardCount] = {};
    auto mark = [&](std::string_view text) {
        const auto code = card(text);
        left[engine::isFaceDown(code) ? engine::turnedUp(code) : code] = true;
        return code;
    };
    state.StockCount = static_cast<std::int8_t>(stock.size());
    for (std::size_t i = 0; i < stock.size(); ++i) state.Stock[stock.size() - 1 - i] = mark(stock[i]);
    state.WasteTop = static_cast<std::int8_t>(waste.size() - 1);
    for (std::size_t i = 0; i < waste.size(); ++i) state.Waste[i] = mark(waste[i]);
    for (std::size_t p = 0; p < piles.size(); ++p) {
        for (std::size_t i = 0; i < piles[p].size(); ++i) state.Tableau[p][i] = mark(piles[p][i]);
    }
    for (int suit = 0; suit < engine::kSuitCount; ++suit) {
        state.Foundations[suit] = engine::kNoCard;
        int rank = 0;
        for (; rank < engine::kRankCount && !left[engine::cardOf(rank, suit)]; ++rank) {
            state.Foundations[suit] = engine::cardOf(rank, suit);
        }
        for (; rank < engine::kRankCount; ++rank) {
            if (!left[engine::cardOf(rank, suit)]) ADD_FAILURE() << "a gap in suit " << suit;
        }
    }
    return state;
}

solver::Verdict verdictOf(const GameState& state, Level level, ScoreMode score) {
    const auto position = solver::PositionOf(state, solver::RedealsLeft(score, state.VegasPasses));
    return solver::Solve(position, {.level = level}).verdict;
}

TEST(Solve, AWonGameNeedsNoMove) {
    const auto answer = solver::Solve(solver::PositionOf(endgame({}, {}), solver::kUnlimitedRedeals), {});
    EXPECT_EQ(answer.verdict, solver::Verdict::Winnable);
    EXPECT_TRUE(answer.line.empty());
}

// Turning one card reaches the Ten under the Jack; turning three brings up only the Queen
// and the King, and the King's pile takes no Queen of his colour.
TEST(Solve, CardsPerTurnDecide) {
    const auto state = endgame({"JS", "10S", "QS", "KS"}, {});
    EXPECT_EQ(verdictOf(state, Level::Easy, ScoreMode::Normal), solver::Verdict::Winnable);
    EXPECT_EQ(verdictOf(state, Level::Medium, ScoreMode::Normal), solver::Verdict::NotWinnable);
}

// The Jack lies at the bottom of the waste: only a turn-over brings him up.
TEST(Solve, TurnOversLeftDecide) {
    auto state = endgame({}, {"JS", "KS", "QS"});
    const struct {
        ScoreMode score;
        int vegasPasses;
        solver::Verdict verdict;
    } cases[] = {
        {ScoreMode::Normal, 0, solver::Verdict::Winnable},   {ScoreMode::Vegas, 1, solver::Verdict::Winnable},
        {ScoreMode::Vegas, 2, solver::Verdict::NotWinnable}, {ScoreMode::Normal, 3, solver::Verdict::NotWinnable},
        {ScoreMode::None, 2, solver::Verdict::Winnable},
    };
    for (const auto& c : cases) {
        state.VegasPasses = c.vegasPasses;
        EXPECT_EQ(verdictOf(state, Level::Easy, c.score), c.verdict)
            << "score " << static_cast<int>(c.score) << ", passes " << c.vegasPasses;
    }
}

TEST(Solve, AFaceDownTopIsTurnedFirst) {
    const auto state = endgame({}, {}, {{"[KH]"}});
    const auto answer = solver::Solve(solver::PositionOf(state, solver::kUnlimitedRedeals), {.level = Level::Hard});
    ASSERT_EQ(answer.verdict, solver::Verdict::Winnable);
    ASSERT_EQ(answer.line.size(), 2u);
    EXPECT_EQ(solver::MoveText(answer.line[0]), "t1");
    EXPECT_EQ(solver::MoveText(answer.line[1]), "t1>f");
}

// The Queen of hearts lies on her own Jack and on both black Kings she could go onto; with
// one King elsewhere on the table, she can go there.
TEST(Solve, ACardBuriedUnderAllItNeedsIsALostCause) {
    const auto buried = endgame({"KH"}, {}, {{"[KC]", "[KS]", "[JH]", "QH"}});
    EXPECT_TRUE(solver::CannotBeWon(solver::PositionOf(buried, solver::kUnlimitedRedeals)));
    EXPECT_EQ(verdictOf(buried, Level::Easy, ScoreMode::Normal), solver::Verdict::NotWinnable);

    const auto reachable = endgame({"KH"}, {}, {{"[KC]", "[JH]", "QH"}, {"KS"}});
    EXPECT_FALSE(solver::CannotBeWon(solver::PositionOf(reachable, solver::kUnlimitedRedeals)));
    EXPECT_EQ(verdictOf(reachable, Level::Easy, ScoreMode::Normal), solver::Verdict::Winnable);
}

TEST(Solve, ACancelledSearchAnswersUnknown) {
    solver::NumberedDeal deal(Level::Medium, ScoreMode::Normal, 30);
    const std::atomic<bool> cancel{true};
    const auto rules = deal.rules();
    const auto answer = solver::Solve(deal.position(), rules, {.cancel = &cancel});
    EXPECT_EQ(answer.verdict, solver::Verdict::Unknown);
}

}  // namespace
