#include "game/engine/pick.h"

#include "game/engine/geometry.h"
#include "game/engine/options.h"

namespace engine {

namespace {

constexpr int kDragGrabLimit = 127;

bool dragging(const SettingsRecord& settings) {
    return isKlondike(settings) && dragAndDropInput(settings);
}

}  // namespace

void ShowPick(GameContext game, int column, int row, int count) {
    auto& [state, settings, events] = game;
    if (dragging(settings)) {
        if (state.MousePoint.y > SlotY(state, row) + kDragGrabLimit) {
            events.cardSound();
        } else {
            state.DragActive = 1;
        }
    }
    // The window frames the pick from the state, so the frame is stored before it is shown.
    state.SelectFrame = {column, row, count};
    if (!dragging(settings)) events.showPick(column, row, count);
}

void HidePick(GameContext game) {
    if (dragging(game.settings)) {
        game.state.DragActive = 0;
    } else {
        game.events.hidePick();
    }
}

void CancelPick(GameContext game) {
    game.state.SelectState = 0;
    game.state.HardMoveAllowed = HardMoveAllowed::No;
    HidePick(game);
}

void EndPendingPick(GameContext game) {
    if (game.state.SelectState != 0 || game.state.HardMoveAllowed == HardMoveAllowed::Yes) CancelPick(game);
}

}  // namespace engine
