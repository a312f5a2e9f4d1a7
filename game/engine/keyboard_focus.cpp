/*
 * Moves a single slot over the places where a click has meaning, and keeps it valid as cards come
 * and go. A row equal to BaseRow marks the Klondike bottom row, and a lower one is a cell of a
 * tableau pile. step() expects a slot that is already valid, so settle() should run after each
 * change to the cards. ClickPointOf then turns the slot into a pixel for the click rules.
 */
#include "game/engine/keyboard_focus.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/engine/piles.h"
#include "game/engine/quatro.h"

namespace engine {

namespace {

// The bottom row's places from left to right; column 2 lies empty.
constexpr std::array<int, 6> kBaseColumns = {kStockColumn,
                                             kWasteColumn,
                                             kFirstFoundationColumn,
                                             kFirstFoundationColumn + 1,
                                             kFirstFoundationColumn + 2,
                                             kFirstFoundationColumn + 3};

// With three face-down cards under two face-up ones this gives 3. A pile without a face-up card
// gives its top row, and an empty pile gives 0.
int firstFaceUpRow(const GameState& state, int pile) {
    const int size = PileSize(state, pile);
    for (int row = 0; row < size; ++row) {
        if (isFaceUp(state.Tableau[pile][row])) return row;
    }
    return std::max(size - 1, 0);
}

// An empty pile gives row 0, so the focus can still stand on it and a King can be sent there.
int topRow(const GameState& state, int pile) {
    return std::max(PileSize(state, pile) - 1, 0);
}

// The place of a bottom-row column among the bottom row's places; column 2 has none.
std::optional<int> baseIndexOf(int column) {
    const auto at = std::find(kBaseColumns.begin(), kBaseColumns.end(), column);
    if (at == kBaseColumns.end()) return std::nullopt;
    return static_cast<int>(at - kBaseColumns.begin());
}

}  // namespace

void KeyboardFocus::reset(const GameState& state, bool klondike) {
    if (klondike) {
        toPile(state, 0);
    } else {
        slot_ = {kGridFirstColumn + 1, 1};
    }
}

void KeyboardFocus::toPile(const GameState& state, int pile) {
    // The clamped column is stored first because the row is looked up from it. Stepping left from
    // pile 0 therefore stays on pile 0, at its top card.
    slot_ = {std::clamp(pile, 0, kPileCount - 1), 0};
    slot_.row = topRow(state, slot_.column);
}

void KeyboardFocus::step(const GameState& state, bool klondike, FocusStep step) {
    if (!klondike) {
        const bool inHand = slot_.column == kCurrentCardColumn;
        const int last = kGridFirstColumn + kQuatroGridSize - 1;
        switch (step) {
            case FocusStep::Left:
                // The card in hand is reached from the grid's first column on any row, and Right
                // always comes back in at kCurrentCardRow, so the row left behind is not
                // remembered.
                slot_ = inHand || slot_.column == kGridFirstColumn ? TableSlot{kCurrentCardColumn, kCurrentCardRow}
                                                                   : TableSlot{slot_.column - 1, slot_.row};
                break;
            case FocusStep::Right:
                slot_ = inHand ? TableSlot{kGridFirstColumn, kCurrentCardRow}
                               : TableSlot{std::min(slot_.column + 1, last), slot_.row};
                break;
            case FocusStep::Up:
                if (!inHand) slot_.row = std::max(slot_.row - 1, 0);
                break;
            case FocusStep::Down:
                if (!inHand) slot_.row = std::min(slot_.row + 1, kQuatroGridSize - 1);
                break;
        }
        return;
    }
    const bool onBaseRow = slot_.row == state.BaseRow;
    switch (step) {
        case FocusStep::Left:
        case FocusStep::Right: {
            const int by = step == FocusStep::Left ? -1 : 1;
            if (onBaseRow) {
                // Steps through places rather than columns: Right from the waste goes from index 1
                // to index 2, which is column 3, passing over the empty column 2.
                const int here = baseIndexOf(slot_.column).value_or(*baseIndexOf(kWasteColumn));
                slot_.column = kBaseColumns[std::clamp(here + by, 0, int(kBaseColumns.size()) - 1)];
            } else {
                // A neighbouring pile is entered at its top card, since the old row may be face
                // down or empty there.
                toPile(state, slot_.column + by);
            }
            break;
        }
        case FocusStep::Up:
            if (onBaseRow) {
                // Bottom-row columns line up with the piles above them, so the first foundation,
                // column 3, leads up to pile 3.
                toPile(state, slot_.column);
            } else {
                slot_.row = std::max(slot_.row - 1, firstFaceUpRow(state, slot_.column));
            }
            break;
        case FocusStep::Down:
            if (onBaseRow) break;
            // Down walks toward the top card first and drops to the bottom row only from there.
            if (slot_.row < topRow(state, slot_.column)) {
                ++slot_.row;
            } else {
                // Below pile 2 the bottom row has no place: the waste is nearest.
                slot_ = {baseIndexOf(slot_.column) ? slot_.column : kWasteColumn, state.BaseRow};
            }
            break;
    }
}

void KeyboardFocus::settle(const GameState& state, bool klondike) {
    if (!klondike) {
        const bool inHand = slot_.column == kCurrentCardColumn && slot_.row == kCurrentCardRow;
        const bool inGrid = slot_.column >= kGridFirstColumn && slot_.column < kGridFirstColumn + kQuatroGridSize &&
                            slot_.row >= 0 && slot_.row < kQuatroGridSize;
        if (!inHand && !inGrid) reset(state, klondike);
        return;
    }
    if (slot_.row == state.BaseRow) {
        if (!baseIndexOf(slot_.column)) slot_.column = kWasteColumn;
        return;
    }
    // Has to come before the row checks, which index the tableau by column. It also catches the
    // initial slot of -1, -1.
    if (slot_.column < 0 || slot_.column >= kPileCount) {
        toPile(state, 0);
        return;
    }
    const int first = firstFaceUpRow(state, slot_.column);
    const int top = topRow(state, slot_.column);
    // A focus on row 5 of a pile cut to three cards moves to row 2. The first face-up row is never
    // past the top row, so the two limits cannot conflict.
    if (slot_.row > top) slot_.row = top;
    if (slot_.row < first) slot_.row = first;
}

bool PickPending(const GameState& state, bool klondike) {
    return klondike ? state.SelectState != 0 : state.HardMoveAllowed == HardMoveAllowed::Yes;
}

Point ClickPointOf(const GameState& state, TableSlot slot) {
    // The offsets survive the division back to a slot: with TableTop 5 and RowStep 15, row 26
    // gives y = 396, and (396 - 5) / 15 is 26 again.
    return {SlotX(state, slot.column) + 2, SlotY(state, slot.row) + 1};
}

}  // namespace engine
