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

void ShowPick(GameState& state, SettingsRecord& settings, TableEvents& events, int column, int row, int count) {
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

void HidePick(GameState& state, SettingsRecord& settings, TableEvents& events) {
    if (dragging(settings)) {
        state.DragActive = 0;
    } else {
        events.hidePick();
    }
}

void CancelPick(GameState& state, SettingsRecord& settings, TableEvents& events) {
    state.SelectState = 0;
    state.HardMoveAllowed = '0';
    HidePick(state, settings, events);
}

void EndPendingPick(GameState& state, SettingsRecord& settings, TableEvents& events) {
    if (state.SelectState != 0 || state.HardMoveAllowed == '1') CancelPick(state, settings, events);
}

}  // namespace engine
