#pragma once
// What the rules tell the main window: the status bar, the clock, the variant, the end of a
// game and whether Undo has a step to take back.
#include <string>

namespace engine {

class GameStatus {
public:
    virtual ~GameStatus() = default;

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

    // Said after every gesture and command of the table, with whether Undo can take a step back.
    virtual void gestureEnded(bool undoAvailable) = 0;
};

// A game played without a window: by a tool, a benchmark or a search.
class NoStatus final : public GameStatus {
public:
    void showScore(const std::string&) override {}
    void showTime(const std::string&) override {}
    void startClock() override {}
    void stopClock() override {}
    void variantSwitched(bool) override {}
    void quatroRefused() override {}
    void klondikeWon(bool) override {}
    void quatroWon() override {}
    void gestureEnded(bool) override {}
};

}  // namespace engine
