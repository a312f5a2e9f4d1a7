#pragma once
// The effects the rules ask of the window. The engine never draws: after changing the piles it
// names what to repaint, and the window paints those places from the state.
#include <string>

namespace engine {

class TableEvents {
public:
    virtual ~TableEvents() = default;

    virtual void invalidateSlot(int column, int row) = 0;
    // The pile in this column from this row down to the bottom of the tableau.
    virtual void invalidateColumn(int column, int row) = 0;
    virtual void invalidateAll() = 0;
    // Paint what is invalid now, before going on (auto finish shows every card going up).
    virtual void updateWindow() = 0;

    // An illegal click. The window decides whether it is heard (sound off, once per drag).
    virtual void cardSound() = 0;

    // Card-select input only: the dotted frame of the pick, or of the Quatro pairing mark.
    virtual void showPick(int column, int row, int count) = 0;
    virtual void hidePick() = 0;
    // Quatro: mark the free cells allowed for the card in hand.
    virtual void highlightFreeSlots() = 0;

    virtual void showScore(const std::string& text) = 0;
    virtual void showTime(const std::string& text) = 0;
    // Starting a clock that already runs leaves it running: its second does not restart.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;

    // Status bar and menus follow the variant (shown and enabled for Klondike only).
    virtual void variantSwitched(bool klondike) = 0;
    // Quatro refused on the smallest display: the window shows its message.
    virtual void quatroRefused() = 0;

    // The fourth King reached a foundation; the clock is already stopped.
    virtual void klondikeWon(bool highScoreEligible) = 0;
    // The Quatro border is complete. Returns when the end-game screen has closed.
    virtual void quatroWon() = 0;
};

}  // namespace engine
