#pragma once
// The options that decide which Klondike moves are legal: cards turned per stock click, the
// Hard restrictions, and how many times the waste may still be turned over.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"

namespace solver {

inline constexpr int kUnlimitedRedeals = -1;

struct PlayRules {
    engine::Level level = engine::Level::Medium;
    // kUnlimitedRedeals, or how many more times the waste may be turned over.
    int redealsLeft = kUnlimitedRedeals;

    int cardsPerTurn() const { return level == engine::Level::Easy ? 1 : 3; }
    bool hard() const { return level == engine::Level::Hard; }
    friend bool operator==(const PlayRules&, const PlayRules&) = default;
};

// As the options and the game's redeal count stand now. Vegas counts every click on the empty
// stock and refuses from the third; once that count has reached three, no mode turns over.
PlayRules PlayRulesOf(const engine::GameState& state, const engine::SettingsRecord& settings);
PlayRules PlayRulesFor(engine::Level level, engine::ScoreMode score, int vegasPasses = 0);

}  // namespace solver
