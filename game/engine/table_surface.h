#pragma once
// What the rules ask of the table widget. The engine never draws: after changing the piles it
// names what to repaint, and the widget paints those places from the state.
#include "game/engine/geometry.h"

namespace engine {

class TableSurface {
public:
    virtual ~TableSurface() = default;

    virtual void invalidateSlot(int column, int row) = 0;
    // The pile in this column from this row down to the bottom of the tableau.
    virtual void invalidateColumn(int column, int row) = 0;
    virtual void invalidateAll() = 0;
    // Paint what is invalid now, before going on (auto finish shows every card going up).
    virtual void updateWindow() = 0;

    // An illegal click. The widget decides whether it is heard (sound off, once per drag).
    virtual void cardSound() = 0;

    // Card-select input only: the dotted frame of the pick, or of the Quatro pairing mark,
    // with the pixels it covers.
    virtual void showPick(const PickFrame& pick, const PixelRect& frame) = 0;
    virtual void hidePick() = 0;
    // Quatro: the free cells allowed for the card in hand have changed.
    virtual void highlightFreeSlots() = 0;
};

// A table nobody watches: for a game played without a window.
class NoSurface final : public TableSurface {
public:
    void invalidateSlot(int, int) override {}
    void invalidateColumn(int, int) override {}
    void invalidateAll() override {}
    void updateWindow() override {}
    void cardSound() override {}
    void showPick(const PickFrame&, const PixelRect&) override {}
    void hidePick() override {}
    void highlightFreeSlots() override {}
};

}  // namespace engine
