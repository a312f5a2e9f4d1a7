#include "game/solver/play_rules.h"

#include <algorithm>

#include "game/engine/options.h"

namespace solver {

namespace {
// Vegas's third click on the empty stock is refused, and every later one.
constexpr int kRefusedVegasPass = 3;
}  // namespace

PlayRules PlayRulesOf(const engine::SettingsRecord& settings) {
    return {.level = engine::levelOf(settings)};
}

int RedealsLeft(engine::ScoreMode score, int vegasPasses) {
    if (vegasPasses >= kRefusedVegasPass) return 0;
    if (score == engine::ScoreMode::Vegas) return std::max(0, kRefusedVegasPass - 1 - vegasPasses);
    return kUnlimitedRedeals;
}

}  // namespace solver
