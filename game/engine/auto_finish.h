#pragma once
// Game > Auto finish: once nothing is hidden any more, every tableau card goes up to the
// foundations, smallest code first.
#include "game/engine/game_context.h"
#include "game/engine/undo_history.h"

namespace engine {

// Stock and waste empty, and no pile starts with a face-down card.
bool AutoFinishAllowed(const GameState& state);
namespace rules {

// Each card that goes up is a step of its own in the history, when one is given.
void AutoFinish(GameContext game, UndoHistory* history = nullptr);
// Runs the auto finish when allowed in a Klondike game; otherwise does nothing, silently.
void AutoFinish1Click(GameContext game, UndoHistory* history = nullptr);

}  // namespace rules

}  // namespace engine
