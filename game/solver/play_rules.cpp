#include "game/solver/play_rules.h"

#include <algorithm>

#include "game/engine/options.h"

namespace solver {

namespace {
// Vegas's third click on the empty stock is refused, and every later one.
constexpr int kRefusedVegasPass = 3;
}  // namespace

PlayRules PlayRulesFor(engine::Level level, engine::ScoreMode score, int vegasPasses) {
    PlayRules rules{.level = level};
    if (vegasPasses >= kRefusedVegasPass) {
        rules.redealsLeft = 0;
    } else if (score == engine::ScoreMode::Vegas) {
        rules.redealsLeft = std::max(0, kRefusedVegasPass - 1 - vegasPasses);
    }
    return rules;
}

PlayRules PlayRulesOf(const engine::GameState& state, const engine::SettingsRecord& settings) {
    return PlayRulesFor(engine::levelOf(settings), engine::scoreModeOf(settings), state.VegasPasses);
}

}  // namespace solver
