#pragma once
// Keeps every effect as one readable line, for tests and tools:
// "invalidate slot 3 26", "invalidate column 2 5", "invalidate all", "update window",
// "sound card", "show pick 1 26 1", "hide pick", "highlight free slots", "score -52", "time 0",
// "start clock", "stop clock", "variant klondike", "variant quatro", "quatro refused",
// "klondike won eligible", "klondike won not eligible", "quatro won".
// Whether Undo is available is kept, not recorded: it is said after every command.
#include <string>
#include <vector>

#include "game/engine/game_status.h"
#include "game/engine/table_surface.h"

namespace engine {

class RecordingEvents : public TableSurface, public GameStatus {
public:
    void invalidateSlot(int column, int row) override;
    void invalidateColumn(int column, int row) override;
    void invalidateAll() override;
    void updateWindow() override;
    void cardSound() override;
    void showPick(const PickFrame& pick, const PixelRect& frame) override;
    void hidePick() override;
    void highlightFreeSlots() override;
    void showScore(const std::string& text) override;
    void showTime(const std::string& text) override;
    void startClock() override;
    void stopClock() override;
    void variantSwitched(bool klondike) override;
    void quatroRefused() override;
    void klondikeWon(bool highScoreEligible) override;
    void quatroWon() override;
    void gestureEnded(bool undoAvailable) override { undoAvailable_ = undoAvailable; }

    const std::vector<std::string>& lines() const { return lines_; }
    int count(const std::string& line) const;
    bool contains(const std::string& line) const { return count(line) > 0; }
    // Every line, one per text line: for failure messages.
    std::string text() const;
    void clear() { lines_.clear(); }
    // Whether the last start or stop of the clock was a start.
    bool clockRunning() const { return clockRunning_; }
    std::string lastScore() const { return lastScore_; }
    std::string lastTime() const { return lastTime_; }
    bool undoAvailable() const { return undoAvailable_; }
    // The pixels of the last pick shown.
    const PixelRect& pickFrame() const { return pickFrame_; }

private:
    void record(std::string line) { lines_.push_back(std::move(line)); }

    std::vector<std::string> lines_;
    bool clockRunning_ = false;
    std::string lastScore_;
    std::string lastTime_;
    bool undoAvailable_ = false;
    PixelRect pickFrame_{};
};

}  // namespace engine
