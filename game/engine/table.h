#pragma once
// One game on the table: owns the piles and counters and the undo history, and binds the live
// options, the widget that shows the table and the window around it. The widget sends its
// mouse events here and paints what it is told; the window sends its menu commands and clock
// ticks here and shows the status it is told.
#include <ctime>
#include <deque>
#include <optional>
#include <vector>

#include "game/engine/game_context.h"
#include "game/engine/geometry.h"
#include "game/engine/slot_pictures.h"
#include "game/engine/undo_history.h"

namespace engine {

// One lifted card of a drag, `top` pixels below the top of the lifted cards.
struct LiftedCard {
    CardCode card;
    int top;
    friend bool operator==(const LiftedCard&, const LiftedCard&) = default;
};

// The cards a press lifted, where they lay, and where the pointer holds them from their top
// left corner.
struct Lift {
    PixelRect area;
    std::vector<LiftedCard> cards;
    Point grab;
};

struct Press {
    // Drag 'n drop: the cards now follow the pointer until the release.
    std::optional<Lift> lifted;
    // The cards moved: Undo can take the press back.
    bool stepAdded = false;
};

class Table {
public:
    // The options are the window's, which saves them; the status goes to the window, or a
    // recorder. Until a surface is given, nothing is painted.
    Table(SettingsRecord& settings, GameStatus& status);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    void showOn(TableSurface& surface) { surface_ = &surface; }
    // Without a card set the table answers every press with the card sound only.
    void setCardSetLoaded(bool loaded) { cardSetLoaded_ = loaded; }
    bool cardSetLoaded() const { return cardSetLoaded_; }

    // The mouse. A press is one step of the history, or, when it starts a drag, the drag up to
    // its release is.
    Press LeftButtonPress(int x, int y);
    void RightButtonPress(int x, int y);
    void MouseMove(int x, int y);
    // Returns whether the release ended a drag.
    bool LeftButtonRelease(int x, int y);
    // The keyboard: a press of Space on a slot, always taken as a click in card select input
    // whatever the mouse's input is, and one step of the history.
    void KeyClick(TableSlot slot);
    // Escape: the pending pick is dropped, as a right click does in card select input.
    void KeyDropPick();
    // F: the card on the slot goes to its foundation, as two clicks on it would send it.
    void KeyToFoundation(TableSlot slot);
    bool pickPending() const;
    // How the gesture being played is made: by card select for a key, as the options say for
    // the mouse.
    InputMode gestureInput() const { return keyGesture_ ? InputMode::CardSelect : settings_.DragAndDrop(); }
    // One click as the rules take it, without the press around it: no undo step.
    void KlondikeClick(int x, int y);

    void Timer2Timer();

    // New games; the earlier game's history is gone.
    void DealKlondike(std::time_t now);
    void DealQuatro(std::time_t now);
    void Restart1Click(std::time_t now);
    void Klondike1Click(std::time_t now);
    void Quatro1Click(std::time_t now);

    void AutoFinish1Click();
    void Undo1Click();
    bool canUndo() const;
    void Redo1Click();
    bool canRedo() const;
    // Drops a pending pick, as a right click on the table does.
    void dropPick();
    // The player was helped from outside the rules (HelpHint, HelpVerdict): the game no
    // longer counts for the high-score list, as after Undo, and keeps what help it had.
    void excludeFromHighScores(std::uint8_t help);

    void Normal1Click();
    void Vegas1Click();
    void None1Click();
    void Timed1Click();
    void Easy1Click();
    void Medium1Click();
    void Hard1Click();
    void Dragndrop1Click();

    // Fixed once at start-up from the screen; the geometry follows it and the variant. Quatro
    // is not played on the smallest screens: the window hears so and the game is Klondike.
    void setDisplayClass(int displayClass);
    // The game of a start-up, in the variant of the options.
    void DealFirstGame(std::time_t now);
    // Or a saved game instead, once the display class is set: the table now and its history,
    // oldest first, laid out for this display. The pick and any drag are gone.
    void resumeGame(GameState now, std::deque<GameState> undo, std::deque<GameState> redo);

    // What to paint.
    std::vector<SlotPicture> slotPictures() const;
    // Quatro: the slots the face card in hand may go to; none in Klondike.
    std::vector<TableSlot> freeSlots() const;
    // Cards are lifted and follow the pointer (Klondike, drag 'n drop).
    bool dragging() const;
    // All four Kings home, or the Quatro border complete.
    bool won() const { return GameWon(state_, settings_); }

    const GameState& state() const { return state_; }
    const UndoHistory& history() const { return history_; }

private:
    // Test fixtures lay out cards, deal a chosen deck and click past the press; play goes
    // through the gestures above.
    friend struct TableTestAccess;

    GameContext game() { return {state_, settings_, *surface_, status_, gestureInput()}; }
    // After every gesture and command that may add or take back a step.
    void tellGestureEnded();
    // Runs a keyboard action as a card select gesture.
    template <typename Action>
    void asKeyGesture(Action action);
    // A pick the keyboard left pending goes before the mouse plays by drag 'n drop.
    void dropKeyboardPickForDrag();

    GameState state_;
    UndoHistory history_;
    SettingsRecord& settings_;
    GameStatus& status_;
    NoSurface noSurface_;
    TableSurface* surface_ = &noSurface_;
    bool cardSetLoaded_ = true;
    bool keyboardPick_ = false;
    bool keyGesture_ = false;
};

}  // namespace engine
