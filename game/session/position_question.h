#pragma once
// A position as the searches take it: a Klondike table with the rules it is played by, or a
// Quatro grid with its stock. Equal tables give equal questions, so an answer found once
// serves the position whenever it comes back.
#include <cstddef>
#include <variant>
#include <vector>

#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/solver/move.h"
#include "game/solver/play_rules.h"
#include "game/solver/position.h"
#include "game/solver/quatro/move.h"
#include "game/solver/quatro/position.h"
#include "game/solver/solve.h"

namespace game {

struct KlondikeQuestion {
    solver::Position position;
    solver::PlayRules rules;
    friend bool operator==(const KlondikeQuestion&, const KlondikeQuestion&) = default;
};
using PositionQuestion = std::variant<KlondikeQuestion, solver::quatro::Position>;

// A move of either game, as a hint shows it.
using HelpMove = std::variant<solver::Move, solver::quatro::Move>;

// A search's answer in either game: the verdict and, when the position can be won, a line.
struct SearchAnswer {
    solver::Verdict verdict = solver::Verdict::Unknown;
    std::vector<HelpMove> line;
    double cpuSeconds = 0.0;
};

PositionQuestion QuestionOf(const engine::GameState& state, const engine::SettingsRecord& settings);
// The position once `move`, a move of the question's game that its rules accept there, is played.
PositionQuestion QuestionAfter(const PositionQuestion& question, const HelpMove& move);
// Searches the position within `limits`.
SearchAnswer Search(const PositionQuestion& question, const solver::Limits& limits);

struct PositionQuestionHash {
    std::size_t operator()(const PositionQuestion& question) const;
};

}  // namespace game
