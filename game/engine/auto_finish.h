#pragma once
// Game > Auto finish: once nothing is hidden any more, every tableau card goes up to the
// foundations, smallest code first.
#include "game/engine/game_state.h"
#include "game/engine/settings_record.h"
#include "game/engine/table_events.h"
#include "game/engine/undo_history.h"

namespace engine {

// Stock and waste empty, and no pile starts with a face-down card.
bool AutoFinishAllowed(const GameState& state);
// Each card that goes up is a step of its own in the history, when one is given.
void AutoFinish(GameState& state, SettingsRecord& settings, TableEvents& events, UndoHistory* history = nullptr);
// Runs the auto finish when allowed in a Klondike game; otherwise does nothing, silently.
void AutoFinish1Click(GameState& state, SettingsRecord& settings, TableEvents& events, UndoHistory* history = nullptr);

}  // namespace engine
