#pragma once
// One game on the table: owns the piles and counters and the undo history, and binds the live
// options and the window's effects once. The window calls the rules here by their names for its
// mouse events, menu commands and clock ticks, and asks here what to paint.
#include <ctime>
#include <vector>

#include "game/engine/deal.h"
#include "game/engine/game_context.h"
#include "game/engine/geometry.h"
#include "game/engine/slot_pictures.h"
#include "game/engine/undo_history.h"

namespace engine {

class Table {
public:
    // The options are the window's, which saves them; the events are the window, or a recorder.
    Table(SettingsRecord& settings, TableEvents& events);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The mouse. A press is one step of the history, or, when it starts a drag, the drag up to
    // its release is.
    void LeftButtonPress(int x, int y);
    void RightButtonPress(int x, int y);
    void MouseMove(int x, int y);
    // Returns whether the release ended a drag.
    bool LeftButtonRelease(int x, int y);
    // One click as the rules take it, without the press around it.
    void KlondikeClick(int x, int y);
    void QuatroClick(int x, int y);

    void Timer2Timer();

    // New games; the earlier game's history is gone.
    void DealKlondike(std::time_t now);
    void DealQuatro(std::time_t now);
    void DealKlondikeFrom(const DeckOrder& deck);
    void DealQuatroFrom(const DeckOrder& deck);
    void Restart1Click(std::time_t now);
    void Klondike1Click(std::time_t now);
    void Quatro1Click(std::time_t now);

    void AutoFinish1Click();
    void Undo1Click();
    bool canUndo() const;

    void Normal1Click();
    void Vegas1Click();
    void None1Click();
    void Timed1Click();
    void Easy1Click();
    void Medium1Click();
    void Hard1Click();
    void Dragndrop1Click();

    // Fixed once at start-up from the screen; the geometry follows it and the variant.
    void setDisplayClass(int displayClass);

    // What to paint.
    std::vector<SlotPicture> slotPictures() const;
    // Quatro: the slots the face card in hand may go to; none in Klondike.
    std::vector<TableSlot> freeSlots() const;
    // Cards are lifted and follow the pointer (Klondike, drag 'n drop).
    bool dragging() const;
    std::vector<CardCode> liftedCards() const;
    const PickFrame& pickFrame() const { return state_.SelectFrame; }
    Point grabOffset() const { return state_.GrabOffset; }

    const GameState& state() const { return state_; }
    const UndoHistory& history() const { return history_; }
    // For test fixtures that lay out cards; play goes through the rules above.
    GameState& mutableState() { return state_; }

private:
    GameState state_;
    UndoHistory history_;
    GameContext game_;
};

}  // namespace engine
