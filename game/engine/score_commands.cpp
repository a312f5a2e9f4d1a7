#include "game/engine/rules_internal.h"

namespace engine {

void Normal1Click(GameState&, SettingsRecord& settings, TableEvents&) {
    settings.setScoreSetting(underlying(ScoreMode::Normal));
}

void Vegas1Click(GameState& state, SettingsRecord& settings, TableEvents&) {
    state.HighScoreEligible = 0;
    settings.setScoreSetting(underlying(ScoreMode::Vegas));
}

void None1Click(GameState& state, SettingsRecord& settings, TableEvents& events) {
    state.HighScoreEligible = 0;
    state.Score = 0;
    state.ElapsedSeconds = 0;
    detail::ShowScore(state, events);
    detail::ShowTime(state, events);
    events.stopClock();
    settings.setScoreSetting(underlying(ScoreMode::None));
}

void Easy1Click(GameState& state, SettingsRecord& settings, TableEvents&) {
    state.HighScoreEligible = 0;
    settings.setLevelSetting(underlying(Level::Easy));
}

void Medium1Click(GameState& state, SettingsRecord& settings, TableEvents&) {
    state.HighScoreEligible = 0;
    settings.setLevelSetting(underlying(Level::Medium));
}

void Hard1Click(GameState&, SettingsRecord& settings, TableEvents&) {
    settings.setLevelSetting(underlying(Level::Hard));
}

}  // namespace engine
