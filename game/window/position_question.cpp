/*
 * Pairs a position with the rules it is searched under, taken from the live table or from an
 * earlier question and one move, and hashes the pair.
 */
#include "game/window/position_question.h"

#include "game/solver/position_key.h"

namespace game {

PositionQuestion QuestionOf(const engine::GameState& state, const engine::SettingsRecord& settings) {
    const solver::PlayRules rules = solver::PlayRulesOf(state, settings);
    return {solver::PositionOf(state, rules), rules};
}

PositionQuestion QuestionAfter(const PositionQuestion& question, const solver::Move& move) {
    PositionQuestion after = question;
    solver::Apply(after.position, move, after.rules);
    // A turn-over in Vegas uses one up, as the game's count will say.
    after.rules.redealsLeft = after.position.redealsLeft;
    return after;
}

std::size_t PositionQuestionHash::operator()(const PositionQuestion& question) const {
    const auto& rules = question.rules;
    // The plus one turns a redealsLeft of -1 into 0, where shifting -1 would fill the top sixteen
    // bits and swamp the level; 2 gives 3 << 48.
    return solver::KeyOf(question.position, rules) ^
           (static_cast<std::size_t>(rules.level) << 56 | static_cast<std::size_t>(rules.redealsLeft + 1) << 48);
}

}  // namespace game
