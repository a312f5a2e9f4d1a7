#pragma once
// The solver's help, as a player lives it: Game > Hint and Options > Show if winnable. A hint
// shows the first move of a line that wins or, when the position is lost, says how many
// Undos lead back to one that can be won. Both are answered by searches off the window's
// thread, and either one takes the game out of the high-score list: the hint when asked, the
// panel once it shows a verdict.
#include <optional>
#include <string>
#include <vector>

#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/session/position_question.h"
#include "game/session/winnable_search.h"

namespace game {

// What the window shows of the help.
class HelpShown {
public:
    // The first move of a winning line from the position on the table.
    virtual void showMove(const HelpMove& move) = 0;
    // Words for the player when no move can be shown.
    virtual void tell(const std::string& text) = 0;
    // The table is another position: what a hint shows of the one before goes.
    virtual void positionLeft() = 0;
    // What the panel says of the position on the table may have changed, or the panel is
    // wanted or not any more.
    virtual void verdictChanged() = 0;

protected:
    ~HelpShown() = default;
};

class SolverHelp {
public:
    SolverHelp(engine::Table& table, const engine::SettingsRecord& settings, platform::PostToWindowThread post);

    // Where the help shows; without it, it is asked and answered unseen.
    void showOn(HelpShown* shown) { shown_ = shown; }

    // Game > Hint: never while cards are dragged.
    void hint();
    // Options > Show if winnable.
    void showWinnable(bool shown);
    bool showsWinnable() const { return showsWinnable_; }
    // The panel's verdict on the position on the table; none while the search thinks.
    const KnownVerdict* verdict() const;

    // After every gesture and command: a new position is searched for what is wanted of it,
    // and the search of one gone stops.
    void positionMayHaveChanged();

private:
    void answered();
    void answerHint();
    // Through the earlier positions, newest first, to the first one that is not lost.
    void lookBack();
    void tell(const std::string& text);
    // The panel learns the verdict on the position on the table. Only a verdict helps the
    // player; "Thinking" and "Undecided" tell nothing.
    void tellVerdict();
    void askSearches();

    engine::Table& table_;
    const engine::SettingsRecord& settings_;
    HelpShown* shown_ = nullptr;
    std::optional<PositionQuestion> current_;
    bool showsWinnable_ = false;
    // The position a hint was asked of, until it is answered.
    std::optional<PositionQuestion> asked_;
    // The positions Undo leads back to, nearest first; filled once the asked one is lost.
    std::vector<PositionQuestion> earlier_;
    // Last: its thread reports to the members above until it is gone.
    WinnableSearch search_;
};

}  // namespace game
