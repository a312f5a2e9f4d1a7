/*
 * Turns the widget's gestures and the window's commands into calls on the rules, and keeps the
 * undo history in step with them. A left press or a key click opens an action before the rules run
 * and finishes it afterwards, except that a press which starts a drag leaves it open until the
 * release. New deals clear the history instead. After anything that may change the steps, the
 * window hears whether Undo is possible. Two flags let the keyboard play by card select even while
 * the mouse is set to drag.
 */
#include "game/engine/table.h"

#include "game/engine/auto_finish.h"
#include "game/engine/clock.h"
#include "game/engine/deal.h"
#include "game/engine/input.h"
#include "game/engine/keyboard_focus.h"
#include "game/engine/klondike.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/quatro.h"
#include "game/engine/rules_internal.h"
#include "game/engine/score_commands.h"
#include "game/engine/variant_commands.h"

namespace engine {

// Both are kept by reference, so they must outlive the table.
Table::Table(SettingsRecord& settings, GameStatus& status) : settings_(settings), status_(status) {}

Press Table::LeftButtonPress(int x, int y) {
    if (!cardSetLoaded_) {
        surface_->cardSound();
        return {};
    }
    // Comes before beginAction, so that the action starts from a table without the old keyboard
    // pick.
    dropKeyboardPickForDrag();
    history_.beginAction(state_);
    rules::LeftButtonPress(game(), x, y);
    Press press;
    if (dragging()) {
        press.lifted = Lift{LiftedArea(state_, state_.SelectFrame), {}, state_.GrabOffset};
        // Each card lies one RowStep below the one before: with a RowStep of 20, three lifted
        // cards get tops 0, 20 and 40.
        int top = 0;
        for (const CardCode card : rules::LiftedCards(state_)) {
            press.lifted->cards.push_back({card, top});
            top += state_.RowStep;
        }
    } else {
        press.stepAdded = history_.finishAction(state_);
    }
    tellGestureEnded();
    return press;
}

// In drag input the right button does nothing at all, not even sound.
void Table::RightButtonPress(int x, int y) {
    dropKeyboardPickForDrag();
    if (dragInputOn(settings_)) return;
    if (!cardSetLoaded_) {
        surface_->cardSound();
        return;
    }
    rules::RightButtonPress(game(), x, y);
}

void Table::MouseMove(int x, int y) {
    rules::MouseMove(state_, x, y);
}

bool Table::LeftButtonRelease(int x, int y) {
    if (!cardSetLoaded_) return false;
    // Read before the rules run, because the release ends the drag and dragging() would then
    // answer false.
    const bool endsDrag = dragging();
    rules::LeftButtonRelease(game(), x, y);
    if (endsDrag) history_.finishAction(state_);
    tellGestureEnded();
    return endsDrag;
}

// game() reads gestureInput() at the moment it is called, so the flag must be set before the
// context is built. An action therefore has to call game() itself; a context made earlier would
// carry the mouse's input mode. Afterwards keyboardPick_ records whether the action left a pick
// pending, and is cleared when it did not.
template <typename Action>
void Table::asKeyGesture(Action action) {
    keyGesture_ = true;
    action();
    keyGesture_ = false;
    keyboardPick_ = pickPending();
}

void Table::dropKeyboardPickForDrag() {
    // In card select input the pick is kept, so one begun with a key can be finished with the
    // mouse.
    if (!keyboardPick_ || !dragInputOn(settings_)) return;
    asKeyGesture([this] { rules::EndPendingPick(game()); });
}

bool Table::pickPending() const {
    return PickPending(state_, isKlondike(settings_));
}

void Table::KeyClick(TableSlot slot) {
    if (!cardSetLoaded_) {
        surface_->cardSound();
        return;
    }
    // The slot becomes a point on the table, so that a key goes through the same
    // rules::LeftButtonPress as the mouse.
    const Point at = ClickPointOf(state_, slot);
    asKeyGesture([&] {
        history_.beginAction(state_);
        rules::LeftButtonPress(game(), at.x, at.y);
        history_.finishAction(state_);
    });
    tellGestureEnded();
}

void Table::KeyDropPick() {
    asKeyGesture([this] { rules::EndPendingPick(game()); });
}

// The first KeyClick picks the card and the second, on the same slot, sends it up. If that card
// alone is already picked, one click is enough; a pick elsewhere, or a run picked from this slot,
// is dropped first. When the first click leaves no pick, the method stops, as a second click would
// only start over.
void Table::KeyToFoundation(TableSlot slot) {
    if (!isKlondike(settings_)) return;
    const bool pickedHere = state_.SelectState != 0 && state_.SelectFrame.column == slot.column &&
                            state_.SelectFrame.row == slot.row && state_.RunSelected == 0;
    if (!pickedHere) {
        KeyDropPick();
        KeyClick(slot);
        if (state_.SelectState == 0) return;
    }
    KeyClick(slot);
}

void Table::KlondikeClick(int x, int y) {
    rules::KlondikeClick(game(), x, y);
}

void Table::Timer2Timer() {
    rules::Timer2Timer(game());
}

void Table::DealKlondike(std::time_t now) {
    rules::DealKlondike(game(), now);
    history_.clear();
    tellGestureEnded();
}

void Table::DealQuatro(std::time_t now) {
    rules::DealQuatro(game(), now);
    history_.clear();
    tellGestureEnded();
}

void Table::Restart1Click(std::time_t now) {
    rules::Restart1Click(game(), now);
    history_.clear();
    tellGestureEnded();
}

void Table::Klondike1Click(std::time_t now) {
    rules::Klondike1Click(game(), now);
    history_.clear();
    tellGestureEnded();
}

void Table::Quatro1Click(std::time_t now) {
    // The steps are kept when the command reports that it did not go through.
    if (rules::Quatro1Click(game(), now)) history_.clear();
    tellGestureEnded();
}

void Table::AutoFinish1Click() {
    // No action is opened around this call; the history itself is handed over instead.
    rules::AutoFinish1Click(game(), &history_);
    tellGestureEnded();
}

void Table::Undo1Click() {
    history_.Undo1Click(game());
    tellGestureEnded();
}

bool Table::canUndo() const {
    return history_.canUndo(state_, settings_);
}

void Table::Redo1Click() {
    history_.Redo1Click(game());
    tellGestureEnded();
}

bool Table::canRedo() const {
    return history_.canRedo(state_, settings_);
}

void Table::dropPick() {
    if (dragInputOn(settings_)) return;
    rules::EndPendingPick(game());
}

void Table::excludeFromHighScores(std::uint8_t help) {
    state_.HighScoreEligible = 0;
    // Bits are added to those already set, so kinds of help accumulate: 1 followed by 2 leaves 3.
    state_.HelpUsed |= help;
}

void Table::tellGestureEnded() {
    status_.gestureEnded(canUndo());
}

void Table::Normal1Click() {
    rules::Normal1Click(game());
}
void Table::Vegas1Click() {
    rules::Vegas1Click(game());
}
void Table::None1Click() {
    rules::None1Click(game());
}
void Table::Timed1Click() {
    rules::Timed1Click(game());
}
void Table::Easy1Click() {
    rules::Easy1Click(game());
}
void Table::Medium1Click() {
    rules::Medium1Click(game());
}
void Table::Hard1Click() {
    rules::Hard1Click(game());
}
void Table::Dragndrop1Click() {
    rules::Dragndrop1Click(game());
}

void Table::setDisplayClass(int displayClass) {
    // The variant is settled before the geometry is chosen, so a refused Quatro gets Klondike's
    // layout.
    if (!QuatroOffered(displayClass) && !isKlondike(settings_)) {
        status_.quatroRefused();
        settings_.setVariantSetting(GameVariant::Klondike);
    }
    state_.DisplayClass = displayClass;
    ApplyGeometry(state_, isKlondike(settings_) ? KlondikeGeometry(displayClass) : QuatroGeometry(displayClass));
}

void Table::resumeGame(GameState now, std::deque<GameState> undo, std::deque<GameState> redo) {
    // Saved tables may carry another display's geometry, so the current table and each step of
    // both histories take over this display's values.
    const auto layOut = [this](GameState& table) {
        table.DisplayClass = state_.DisplayClass;
        table.TableLeft = state_.TableLeft;
        table.TableTop = state_.TableTop;
        table.RowStep = state_.RowStep;
        table.BaseRow = state_.BaseRow;
        rules::detail::ClearPick(table);
        table.DragActive = 0;
    };
    // Must happen before now replaces state_, which is where layOut reads the geometry.
    layOut(now);
    for (GameState& table : undo) layOut(table);
    for (GameState& table : redo) layOut(table);
    state_ = now;
    history_.restore(std::move(undo), std::move(redo));
    // No deal runs here, so the window and the surface have to be told the variant, the score, the
    // time and the repaint explicitly.
    status_.variantSwitched(isKlondike(settings_));
    rules::detail::ShowScore(state_, status_);
    rules::detail::ShowTime(state_, status_);
    surface_->hidePick();
    surface_->invalidateAll();
    tellGestureEnded();
}

void Table::DealFirstGame(std::time_t now) {
    // The rules are called directly rather than through Table::DealKlondike or Table::DealQuatro,
    // so the closing tellGestureEnded comes once, after the window knows the variant.
    if (isKlondike(settings_)) {
        rules::DealKlondike(game(), now);
    } else {
        // Quatro is played by card select only.
        settings_.setDragAndDrop(InputMode::CardSelect);
        rules::DealQuatro(game(), now);
    }
    history_.clear();
    status_.variantSwitched(isKlondike(settings_));
    surface_->hidePick();
    surface_->invalidateAll();
    tellGestureEnded();
}

std::vector<SlotPicture> Table::slotPictures() const {
    return SlotPictures(state_, settings_);
}

std::vector<TableSlot> Table::freeSlots() const {
    if (isKlondike(settings_)) return {};
    return FreeSlotsForCardInHand(state_);
}

bool Table::dragging() const {
    return state_.DragActive != 0 && dragInputOn(settings_);
}

}  // namespace engine
