#pragma once
// Where the slots lie on the table: the slot of column c, row r is the card-sized rectangle at
// x = TableLeft + 90 c, y = TableTop + RowStep r. The four values follow the display class,
// chosen once from the screen's work area, and the variant.
#include "cardset/format.h"
#include "game/engine/game_state.h"

namespace engine {

inline constexpr int kColumnPitch = 90;
using cardset::kCardHeight;
using cardset::kCardWidth;
inline constexpr int kQuatroRowStep = 131;
inline constexpr int kKlondikeTableWidth = 630;

// The Klondike bottom row: stock, waste, a gap, then the four foundations.
inline constexpr int kStockColumn = 0;
inline constexpr int kWasteColumn = 1;
inline constexpr int kFirstFoundationColumn = 3;

// A slot by its table column and row.
struct TableSlot {
    int column;
    int row;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct TableGeometry {
    int tableLeft;
    int tableTop;
    int rowStep;
    int baseRow;
};

// 1 when the work area is at most 640 x 480, 2 up to 800 x 600, else 3.
int DisplayClassForWorkArea(int width, int height);

// Quatro's grid does not fit the smallest display class.
constexpr bool QuatroOffered(int displayClass) {
    return displayClass > 1;
}

TableGeometry KlondikeGeometry(int displayClass);
// Quatro is not played in display class 1; asked anyway, this gives class 2.
TableGeometry QuatroGeometry(int displayClass);
void ApplyGeometry(GameState& state, const TableGeometry& geometry);

int SlotX(const GameState& state, int column);
int SlotY(const GameState& state, int row);
// Table column and row of a pixel, both divisions truncating toward zero.
int ClickColumn(const GameState& state, int x);
int ClickRow(const GameState& state, int y);

PixelRect SlotRect(const GameState& state, int column, int row);
// The dotted frame around a pick: one pixel outside its cards, and one more below. A Quatro
// pick is one card.
PixelRect PickFrameRect(const GameState& state, const PickFrame& pick, bool klondike);
// Where the picked cards lay before they were lifted, as one picture.
PixelRect LiftedArea(const GameState& state, const PickFrame& pick);

// The Klondike table area, edges included: only presses here reach the Klondike rules.
bool InKlondikeTableArea(const GameState& state, int x, int y);

}  // namespace engine
