#pragma once
// The option that decides which Klondike moves are legal: the level, which says how many cards
// a stock click turns and whether Hard's restrictions hold. How many times the waste may still
// be turned over belongs to the position.
#include "game/engine/settings_record.h"

namespace solver {

inline constexpr int kUnlimitedRedeals = -1;

struct PlayRules {
    engine::Level level = engine::Level::Medium;

    int cardsPerTurn() const { return level == engine::Level::Easy ? 1 : 3; }
    bool hard() const { return level == engine::Level::Hard; }
    friend bool operator==(const PlayRules&, const PlayRules&) = default;
};

PlayRules PlayRulesOf(const engine::SettingsRecord& settings);

// kUnlimitedRedeals, or how many more times the waste may be turned over, as the engine's
// Vegas pass count allows (engine::TurnOversLeft).
int RedealsLeft(engine::ScoreMode score, int vegasPasses);

}  // namespace solver
