/*
 * Lets callers ask about a position without knowing which game it belongs to. Each function looks
 * at which alternative the variant holds, calls that game's solver, and wraps the result in the
 * shared types again. The hash lets questions serve as keys for answers already found.
 */
#include "game/session/position_question.h"

#include "game/engine/options.h"
#include "game/solver/position_key.h"
#include "game/solver/quatro/position_key.h"
#include "game/solver/quatro/solve.h"

namespace game {

namespace {

// The vector's range constructor turns each move into a HelpMove, keeping the line's order.
template <typename Move>
std::vector<HelpMove> helpMoves(const std::vector<Move>& line) {
    return {line.begin(), line.end()};
}

}  // namespace

PositionQuestion QuestionOf(const engine::GameState& state, const engine::SettingsRecord& settings) {
    if (!engine::isKlondike(settings)) return solver::quatro::PositionOf(state);
    return KlondikeQuestion{solver::PositionOf(state, settings), solver::PlayRulesOf(settings)};
}

PositionQuestion QuestionAfter(const PositionQuestion& question, const HelpMove& move) {
    // The move is played on a copy, so the caller's question stays as it was.
    PositionQuestion after = question;
    if (auto* klondike = std::get_if<KlondikeQuestion>(&after)) {
        // std::get throws std::bad_variant_access when the move belongs to the other game.
        solver::Apply(klondike->position, std::get<solver::Move>(move), klondike->rules);
    } else {
        solver::quatro::Apply(std::get<solver::quatro::Position>(after), std::get<solver::quatro::Move>(move));
    }
    return after;
}

SearchAnswer Search(const PositionQuestion& question, const solver::Limits& limits) {
    if (const auto* klondike = std::get_if<KlondikeQuestion>(&question)) {
        const solver::Answer answer = solver::Solve(klondike->position, klondike->rules, limits);
        return {answer.verdict, helpMoves(answer.line), answer.cpuSeconds};
    }
    const auto answer = solver::quatro::Solve(std::get<solver::quatro::Position>(question), limits);
    return {answer.verdict, helpMoves(answer.line), answer.cpuSeconds};
}

std::size_t PositionQuestionHash::operator()(const PositionQuestion& question) const {
    if (const auto* klondike = std::get_if<KlondikeQuestion>(&question)) {
        const auto& rules = klondike->rules;
        // The shift binds before the xor, so the level lands in bits 56 and up: a level of value 1
        // flips bit 56. Two questions may still share a hash; operator== tells them apart.
        return solver::KeyOf(klondike->position, rules) ^ static_cast<std::size_t>(rules.level) << 56;
    }
    // Quatro positions of one game share their stock, and the key tells the rest apart.
    return solver::quatro::KeyOf(std::get<solver::quatro::Position>(question)) * 0x9e3779b97f4a7c15ULL;
}

}  // namespace game
