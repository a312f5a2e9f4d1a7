#pragma once
// Game > Undo and Redo: the table as it was before each step of the game in progress, newest
// last, and as it was before each Undo since the last step. A step is a gesture that changed
// the cards: a move, a stock turn or redeal, one card of an auto finish, a Quatro placement
// or pair. Picks and illegal clicks are no steps; a step forgets what Undo took back.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "game/engine/game_context.h"

namespace engine {

class UndoHistory {
public:
    // About half a kilobyte each: a long Klondike game with many stock passes fits.
    static constexpr std::size_t kStepLimit = 2000;

    // Around every gesture that may move cards: a press, a drag from press to release, a
    // menu command. A gesture that leaves the cards as they were is no step; says whether
    // this one was.
    void beginAction(const GameState& state);
    bool finishAction(const GameState& state);

    // Nothing before the deal, nothing during a drag and nothing once the game is won.
    bool canUndo(const GameState& state, const SettingsRecord& settings) const;
    // Back one step. The clock and its penalties go on, the pick is dropped and the game no
    // longer counts for the high-score list.
    void Undo1Click(GameContext game);
    // As Undo, under the same conditions, for what Undo took back.
    bool canRedo(const GameState& state, const SettingsRecord& settings) const;
    // Forward one step that Undo took back. The clock goes on as for Undo, and the game stays
    // one that was undone.
    void Redo1Click(GameContext game);

    // A new deal, Restart or another variant: the earlier game is gone.
    void clear();
    std::size_t size() const { return steps_.size(); }
    // The table as it was that many steps back: 1 is where Undo goes next, size() the oldest.
    const GameState& stepsBack(std::size_t undos) const { return steps_[steps_.size() - undos].table; }
    std::size_t redoSize() const { return redo_.size(); }
    // The table as it was before an Undo: 1 is where Redo goes next.
    const GameState& stepsForward(std::size_t redos) const { return redo_[redo_.size() - redos].table; }
    // Every step and every Redo entry gets a number of its own, larger than any before it, so
    // that a saved game can tell which of them it already holds.
    std::uint64_t serialBack(std::size_t undos) const { return steps_[steps_.size() - undos].serial; }
    std::uint64_t serialForward(std::size_t redos) const { return redo_[redo_.size() - redos].serial; }
    // A saved game's history, oldest first each; what is beyond the bound is forgotten.
    void restore(std::deque<GameState> steps, std::deque<GameState> redo);

private:
    struct Entry {
        GameState table;
        std::uint64_t serial;
    };
    void push(std::deque<Entry>& entries, const GameState& table);

    // Carries the clock, the score's penalties, the help and the ended pick from the table
    // now into a position Undo or Redo goes to.
    static void goTo(GameContext game, GameState position);

    std::deque<Entry> steps_;
    // Each as it was before an Undo, the newest Undo last.
    std::deque<Entry> redo_;
    std::uint64_t nextSerial_ = 1;
    GameState before_;
    bool actionOpen_ = false;
};

// Whether the cards lie differently: piles, stock, waste, foundations and the Quatro counters.
bool CardsDiffer(const GameState& a, const GameState& b);
// All four Kings on the foundations, or the Quatro border complete.
bool GameWon(const GameState& state, const SettingsRecord& settings);

}  // namespace engine
