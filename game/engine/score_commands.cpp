/*
 * Carries out the score and level choices by writing the setting, and in some cases withdrawing
 * high-score eligibility first. Normal and Hard leave HighScoreEligible as it stands, so going
 * back to them does not restore it.
 */
#include "game/engine/score_commands.h"

#include "game/engine/options.h"
#include "game/engine/rules_internal.h"

namespace engine::rules {

void Normal1Click(GameContext game) {
    game.settings.setScoreSetting(ScoreMode::Normal);
}

void Vegas1Click(GameContext game) {
    game.state.HighScoreEligible = 0;
    game.settings.setScoreSetting(ScoreMode::Vegas);
}

void None1Click(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    state.HighScoreEligible = 0;
    // Score and time are zeroed before they are shown, so the display does not keep the old
    // numbers once the clock stops.
    state.Score = 0;
    state.ElapsedSeconds = 0;
    detail::ShowScore(state, status);
    detail::ShowTime(state, status);
    status.stopClock();
    settings.setScoreSetting(ScoreMode::None);
}

void Easy1Click(GameContext game) {
    game.state.HighScoreEligible = 0;
    game.settings.setLevelSetting(Level::Easy);
}

void Medium1Click(GameContext game) {
    game.state.HighScoreEligible = 0;
    game.settings.setLevelSetting(Level::Medium);
}

void Hard1Click(GameContext game) {
    game.settings.setLevelSetting(Level::Hard);
}

}  // namespace engine::rules
