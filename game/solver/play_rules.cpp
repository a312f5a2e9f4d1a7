/*
 * Reduces engine settings to the few values the solver plays by.
 */
#include "game/solver/play_rules.h"

#include "game/engine/options.h"
#include "game/engine/scoring.h"

namespace solver {

PlayRules PlayRulesOf(const engine::SettingsRecord& settings) {
    return {.level = engine::levelOf(settings)};
}

int RedealsLeft(engine::ScoreMode score, int vegasPasses) {
    // No value from the engine means no limit and becomes -1; 0 stays 0, none left.
    return engine::TurnOversLeft(score, vegasPasses).value_or(kUnlimitedRedeals);
}

}  // namespace solver
