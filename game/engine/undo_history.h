#pragma once
// Game > Undo: the table as it was before each step of the game in progress, newest last. A
// step is a gesture that changed the cards: a move, a stock turn or redeal, one card of an auto
// finish, a Quatro placement or pair. Picks and illegal clicks are no steps.
#include <cstddef>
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

    // A new deal, Restart or another variant: the earlier game is gone.
    void clear();
    std::size_t size() const { return steps_.size(); }
    // The table as it was that many steps back: 1 is where Undo goes next, size() the oldest.
    const GameState& stepsBack(std::size_t undos) const { return steps_[steps_.size() - undos]; }

private:
    std::deque<GameState> steps_;
    GameState before_;
    bool actionOpen_ = false;
};

// Whether the cards lie differently: piles, stock, waste, foundations and the Quatro counters.
bool CardsDiffer(const GameState& a, const GameState& b);
// All four Kings on the foundations, or the Quatro border complete.
bool GameWon(const GameState& state, const SettingsRecord& settings);

}  // namespace engine
