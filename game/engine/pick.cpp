/*
 * Shows a pick as a frame or starts a drag, depending on dragGesture, and undoes the same choice
 * when it is dropped.
 */
#include "game/engine/pick.h"

#include "game/engine/geometry.h"
#include "game/engine/options.h"

namespace engine::rules {

namespace {

constexpr int kDragGrabLimit = 127;

}  // namespace

void ShowPick(GameContext game, int column, int row, int count) {
    auto& [state, settings, surface, status, input] = game;
    // Stored for both input modes, since lifting the cards reads it later.
    state.SelectFrame = {column, row, count};
    if (!dragGesture(game)) {
        surface.showPick(state.SelectFrame, PickFrameRect(state, state.SelectFrame, isKlondike(settings)));
        return;
    }
    // A press 128 pixels below the card's top only sounds; DragActive is not set, so no cards are
    // lifted.
    if (state.MousePoint.y > SlotY(state, row) + kDragGrabLimit) {
        surface.cardSound();
    } else {
        state.DragActive = 1;
    }
}

void HidePick(GameContext game) {
    if (dragGesture(game)) {
        game.state.DragActive = 0;
    } else {
        game.surface.hidePick();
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

}  // namespace engine::rules
