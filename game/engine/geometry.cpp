/*
 * Picks one of three display classes from the screen size, then turns class and variant into four
 * layout numbers. ApplyGeometry stores them in the GameState, and the slot, frame and click
 * functions read them from there, so it has to run before slots are located or clicks mapped.
 */
#include "game/engine/geometry.h"

#include <algorithm>

namespace engine {

namespace {

// Indexed by display class minus one. Class 3 starts its bottom row at y = 5 + 15 * 26 = 395.
constexpr TableGeometry kKlondikeGeometry[] = {
    {6, 2, 8, 35},
    {85, 5, 14, 27},
    {5, 5, 15, 26},
};

// BaseRow is not used by Quatro; class 2 keeps the Klondike value.
constexpr TableGeometry kQuatroGeometry[] = {
    {55, 5, kQuatroRowStep, 27},
    {55, 5, kQuatroRowStep, 27},
    {5, 5, kQuatroRowStep, 26},
};

int classIndex(int displayClass) {
    return std::clamp(displayClass, 1, 3) - 1;
}

}  // namespace

// One short side is enough to lower the class: 1024 x 600 gives class 2.
int DisplayClassForWorkArea(int width, int height) {
    if (width <= 640 || height <= 480) return 1;
    if (width <= 800 || height <= 600) return 2;
    return 3;
}

TableGeometry KlondikeGeometry(int displayClass) {
    return kKlondikeGeometry[classIndex(displayClass)];
}
TableGeometry QuatroGeometry(int displayClass) {
    return kQuatroGeometry[classIndex(displayClass)];
}

void ApplyGeometry(GameState& state, const TableGeometry& geometry) {
    state.TableLeft = geometry.tableLeft;
    state.TableTop = geometry.tableTop;
    state.RowStep = geometry.rowStep;
    state.BaseRow = geometry.baseRow;
}

int SlotX(const GameState& state, int column) {
    return state.TableLeft + kColumnPitch * column;
}
int SlotY(const GameState& state, int row) {
    return state.TableTop + state.RowStep * row;
}

PixelRect SlotRect(const GameState& state, int column, int row) {
    return {SlotX(state, column), SlotY(state, row), kCardWidth, kCardHeight};
}

// A Klondike run overlaps, so each card after the first adds only RowStep: three cards at step 15
// are 30 + kCardHeight tall before the border.
PixelRect PickFrameRect(const GameState& state, const PickFrame& pick, bool klondike) {
    const int cardsHeight = klondike ? (pick.count - 1) * state.RowStep + kCardHeight : kCardHeight;
    return {SlotX(state, pick.column) - 1, SlotY(state, pick.row) - 1, kCardWidth + 3, cardsHeight + 3};
}

PixelRect LiftedArea(const GameState& state, const PickFrame& pick) {
    return {SlotX(state, pick.column), SlotY(state, pick.row), kCardWidth,
            (pick.count - 1) * state.RowStep + kCardHeight};
}

// Pixels up to 89 left of the table also give column 0, so the area has to be checked first.
int ClickColumn(const GameState& state, int x) {
    return (x - state.TableLeft) / kColumnPitch;
}
int ClickRow(const GameState& state, int y) {
    // A RowStep of zero, as before any layout is applied, gives row 0 instead of a division by
    // zero.
    return state.RowStep > 0 ? (y - state.TableTop) / state.RowStep : 0;
}

bool InKlondikeTableArea(const GameState& state, int x, int y) {
    const int bottom = state.TableTop + state.BaseRow * state.RowStep + kCardHeight;
    return x >= state.TableLeft && x <= state.TableLeft + kKlondikeTableWidth && y >= state.TableTop && y <= bottom;
}

}  // namespace engine
