/*
 * Advances the time and penalty counters once per tick, and switches the timed setting together
 * with the window's clock.
 */
#include "game/engine/clock.h"

#include "game/engine/options.h"
#include "game/engine/rules_internal.h"

namespace engine::rules {

void Timer2Timer(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    state.PenaltyTick = detail::SaturatingAdd(state.PenaltyTick, 1);
    state.ElapsedSeconds = detail::SaturatingAdd(state.ElapsedSeconds, 1);
    detail::ShowTime(state, status);
    if (state.PenaltyTick >= detail::kTicksPerPenalty) {
        state.Score = detail::SaturatingAdd(state.Score, -detail::kPenaltyPoints);
        // Starting again from 0 keeps the penalties evenly spaced.
        state.PenaltyTick = 0;
        detail::ShowScore(state, status);
    }
}

void Timed1Click(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    if (!timedChecked(settings)) {
        status.startClock();
        settings.setTimedSetting(Timing::Timed);
    } else {
        // Stopping the clock gives up the high score for this game; switching it on again here
        // does not restore it.
        state.HighScoreEligible = 0;
        status.stopClock();
        settings.setTimedSetting(Timing::Untimed);
    }
}

}  // namespace engine::rules
