/*
 * Records the calls the engine makes on its surface and status interfaces, in order, as lines of
 * text. Each callback passes one line to record(); those for score, time, clock and pick also keep
 * the latest value in a member. clear() empties the lines alone, so these values outlast it.
 */
#include "tests/support/recording_events.h"

#include <algorithm>

namespace engine {

namespace {
std::string numbers(int a, int b) {
    return std::to_string(a) + " " + std::to_string(b);
}
}  // namespace

void RecordingEvents::invalidateSlot(int column, int row) {
    record("invalidate slot " + numbers(column, row));
}
void RecordingEvents::invalidateColumn(int column, int row) {
    record("invalidate column " + numbers(column, row));
}
void RecordingEvents::invalidateAll() {
    record("invalidate all");
}
void RecordingEvents::updateWindow() {
    record("update window");
}
void RecordingEvents::cardSound() {
    record("sound card");
}

// The line holds the pick's column, row and count; the pixel frame is kept aside for pickFrame(),
// so it plays no part in matching lines.
void RecordingEvents::showPick(const PickFrame& pick, const PixelRect& frame) {
    pickFrame_ = frame;
    record("show pick " + numbers(pick.column, pick.row) + " " + std::to_string(pick.count));
}

void RecordingEvents::hidePick() {
    record("hide pick");
}
void RecordingEvents::highlightFreeSlots() {
    record("highlight free slots");
}

void RecordingEvents::showScore(const std::string& text) {
    lastScore_ = text;
    record("score " + text);
}

void RecordingEvents::showTime(const std::string& text) {
    lastTime_ = text;
    record("time " + text);
}

// A start while the clock already runs is recorded again, so count("start clock") gives the calls,
// not the changes.
void RecordingEvents::startClock() {
    clockRunning_ = true;
    record("start clock");
}

void RecordingEvents::stopClock() {
    clockRunning_ = false;
    record("stop clock");
}

void RecordingEvents::variantSwitched(bool klondike) {
    record(klondike ? "variant klondike" : "variant quatro");
}
void RecordingEvents::quatroRefused() {
    record("quatro refused");
}

void RecordingEvents::klondikeWon(bool highScoreEligible) {
    record(highScoreEligible ? "klondike won eligible" : "klondike won not eligible");
}

void RecordingEvents::quatroWon() {
    record("quatro won");
}

// Compares whole lines: "invalidate slot 3 2" does not count "invalidate slot 3 26". contains()
// rests on this too, so a part of a line is never found.
int RecordingEvents::count(const std::string& line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

// Each line ends in a newline, the last one too; with nothing recorded the text is empty.
std::string RecordingEvents::text() const {
    std::string all;
    for (const auto& line : lines_) all += line + "\n";
    return all;
}

}  // namespace engine
