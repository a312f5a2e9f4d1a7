// The solver's compact rules against the game's own: in random games at every level and score
// mode, the moves the solver calls legal are exactly those whose clicks change the game's
// cards, and each lands on the same position.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "game/engine/game_status.h"
#include "game/engine/piles.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/position.h"
#include "game/solver/table_moves.h"
#include "tests/support/table_test_access.h"

namespace {

using engine::GameState;
using solver::Move;
using solver::MoveKind;

struct Rules {
    engine::Level level;
    engine::ScoreMode score;
};

// Every move a player could try: all the solver's kinds, from and to every place, with every
// card of every pile, face down or up.
std::vector<Move> movesToTry(const GameState& state) {
    std::vector<Move> moves{{.kind = MoveKind::Stock}, {.kind = MoveKind::WasteToFoundation}};
    for (std::int8_t pile = 0; pile < engine::kPileCount; ++pile) {
        moves.push_back({.kind = MoveKind::WasteToPile, .to = pile});
        moves.push_back({.kind = MoveKind::PileToFoundation, .from = pile});
        moves.push_back({.kind = MoveKind::TurnPile, .from = pile});
        for (engine::CardCode cell : state.Tableau[pile]) {
            if (engine::isEmptyCell(cell)) break;
            const engine::CardCode card = engine::isFaceDown(cell) ? engine::turnedUp(cell) : cell;
            for (std::int8_t to = 0; to < engine::kPileCount; ++to) {
                if (to != pile) moves.push_back({.kind = MoveKind::PileToPile, .from = pile, .to = to, .card = card});
            }
        }
    }
    return moves;
}

// The game's answer, on a table of its own.
std::optional<GameState> gameAfter(const engine::SettingsRecord& settings, const GameState& state, const Move& move) {
    engine::SettingsRecord ownSettings = settings;
    engine::NoStatus status;
    engine::Table table(ownSettings, status);
    engine::TableTestAccess::state(table) = state;
    if (!solver::PlayOnTable(table, move)) return std::nullopt;
    return table.state();
}

std::set<std::string> texts(const std::vector<Move>& moves) {
    std::set<std::string> result;
    for (const Move& move : moves) result.insert(solver::MoveText(move));
    return result;
}

// Compares at one position; returns the moves both accept.
std::vector<Move> compareAt(const engine::SettingsRecord& settings, const GameState& state,
                            std::map<MoveKind, int>& seen) {
    const auto rules = solver::PlayRulesOf(settings);
    const auto position = solver::PositionOf(state, settings);
    const auto legal = solver::LegalMoves(position, rules);
    std::vector<Move> accepted;
    for (const Move& move : movesToTry(state)) {
        const auto after = gameAfter(settings, state, move);
        if (!after) continue;
        accepted.push_back(move);
        ++seen[move.kind];
        auto played = position;
        solver::Apply(played, move, rules);
        EXPECT_EQ(solver::PositionOf(*after, settings), played) << "after " << solver::MoveText(move);
    }
    EXPECT_EQ(texts(legal), texts(accepted));
    EXPECT_EQ(legal.size(), texts(legal).size()) << "a legal move listed twice";
    return accepted;
}

// The game never leaves a face-down card on top; a test table may, where the top card is the
// only face-up card of its pile.
GameState withTopTurnedDown(GameState state, int pile) {
    const int size = engine::PileSize(state, pile);
    if (size > 0 && engine::isFaceUp(state.Tableau[pile][size - 1]) &&
        (size == 1 || engine::isFaceDown(state.Tableau[pile][size - 2]))) {
        state.Tableau[pile][size - 1] = engine::faceDown(state.Tableau[pile][size - 1]);
    }
    return state;
}

TEST(RulesEquivalence, SolverAndGameAcceptTheSameMovesInRandomGames) {
    const Rules rulesToPlay[] = {
        {engine::Level::Easy, engine::ScoreMode::Normal}, {engine::Level::Medium, engine::ScoreMode::Normal},
        {engine::Level::Hard, engine::ScoreMode::Normal}, {engine::Level::Medium, engine::ScoreMode::Vegas},
        {engine::Level::Easy, engine::ScoreMode::Vegas},  {engine::Level::Hard, engine::ScoreMode::None},
    };
    std::map<MoveKind, int> seen;
    std::mt19937 random(20261215);
    for (const Rules& rules : rulesToPlay) {
        for (std::time_t number = 1; number <= 4; ++number) {
            solver::NumberedDeal deal(rules.level, rules.score, number * 7919);
            engine::Table& table = deal.table();
            for (int step = 0; step < 150; ++step) {
                SCOPED_TRACE(testing::Message()
                             << "level " << static_cast<char>(rules.level) << " score " << static_cast<int>(rules.score)
                             << " deal " << number * 7919 << " step " << step);
                const auto accepted = compareAt(deal.settings(), table.state(), seen);
                if (step % 10 == 0) compareAt(deal.settings(), withTopTurnedDown(table.state(), step % 7), seen);
                if (accepted.empty() || HasFailure()) break;
                const Move& move = accepted[random() % accepted.size()];
                ASSERT_TRUE(solver::PlayOnTable(table, move)) << solver::MoveText(move);
            }
        }
    }
    for (MoveKind kind : {MoveKind::Stock, MoveKind::WasteToPile, MoveKind::WasteToFoundation,
                          MoveKind::PileToFoundation, MoveKind::PileToPile, MoveKind::TurnPile}) {
        EXPECT_GT(seen[kind], 0) << "no move of kind " << static_cast<int>(kind) << " was tried";
    }
}

}  // namespace
