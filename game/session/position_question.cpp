#include "game/session/position_question.h"

#include "game/solver/position_key.h"

namespace game {

PositionQuestion QuestionOf(const engine::GameState& state, const engine::SettingsRecord& settings) {
    return {solver::PositionOf(state, settings), solver::PlayRulesOf(settings)};
}

PositionQuestion QuestionAfter(const PositionQuestion& question, const solver::Move& move) {
    PositionQuestion after = question;
    solver::Apply(after.position, move, after.rules);
    return after;
}

std::size_t PositionQuestionHash::operator()(const PositionQuestion& question) const {
    const auto& rules = question.rules;
    return solver::KeyOf(question.position, rules) ^ static_cast<std::size_t>(rules.level) << 56;
}

}  // namespace game
