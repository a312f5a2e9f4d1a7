#pragma once
// A Klondike position as the searches take it: its cards and the rules they are played by.
// Equal tables give equal questions, so an answer found once serves the position whenever it
// comes back.
#include <cstddef>

#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/solver/move.h"
#include "game/solver/play_rules.h"
#include "game/solver/position.h"

namespace game {

struct PositionQuestion {
    solver::Position position;
    solver::PlayRules rules;
    friend bool operator==(const PositionQuestion&, const PositionQuestion&) = default;
};

PositionQuestion QuestionOf(const engine::GameState& state, const engine::SettingsRecord& settings);
// The position once `move`, a move the rules accept there, is played.
PositionQuestion QuestionAfter(const PositionQuestion& question, const solver::Move& move);

struct PositionQuestionHash {
    std::size_t operator()(const PositionQuestion& question) const;
};

}  // namespace game
