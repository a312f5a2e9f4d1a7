/*
 * Answers two requests from one set of searches: a hint for the position where it was asked, and a
 * running verdict on the current position. current_ follows the table, asked_ holds the open hint,
 * and earlier_ the positions before it once that one proves lost. Each change ends in askSearches,
 * which states anew all that is wanted; each result comes back through answered, which tries the
 * open requests again.
 */
#include "game/session/solver_help.h"

#include <algorithm>

#include "game/engine/options.h"
#include "game/session/hint_messages.h"

namespace game {

SolverHelp::SolverHelp(engine::Table& table, const engine::SettingsRecord& settings,
                       platform::PostToWindowThread post)
    : table_(table), settings_(settings), search_(std::move(post), [this] { answered(); }) {}

void SolverHelp::hint() {
    if (table_.dragging()) return;
    table_.dropPick();
    table_.excludeFromHighScores(engine::HelpHint);
    // Brings current_ up to date first, since asked_ is copied from it.
    positionMayHaveChanged();
    if (shown_) shown_->positionLeft();
    asked_ = current_;
    earlier_.clear();
    // Runs before the searches are asked for: a known verdict answers at once, and a lost position
    // fills earlier_, which askSearches then includes.
    answerHint();
    askSearches();
}

void SolverHelp::showWinnable(bool shown) {
    if (shown == showsWinnable_) return;
    showsWinnable_ = shown;
    // Off, the panel goes; on, it shows what is known.
    if (!shown && shown_) shown_->verdictChanged();
    tellVerdict();
    askSearches();
}

// Null means that there is no position yet or that its search has no answer so far.
const KnownVerdict* SolverHelp::verdict() const {
    return current_ ? search_.known(*current_) : nullptr;
}

void SolverHelp::positionMayHaveChanged() {
    // Lifted cards are out of their pile until the drop.
    if (table_.dragging()) return;
    const std::optional<PositionQuestion> now = QuestionOf(table_.state(), settings_);
    // A gesture that leaves the position as it was keeps the open hint and the move shown.
    if (now == current_) return;
    current_ = now;
    if (shown_) shown_->positionLeft();
    // A hint still waiting for another position is dropped, since its move would no longer fit the
    // table.
    if (asked_ && asked_ != current_) {
        asked_.reset();
        earlier_.clear();
    }
    tellVerdict();
    askSearches();
}

// The panel first: the hint may open a message box that waits for the player.
void SolverHelp::answered() {
    tellVerdict();
    answerHint();
    askSearches();
}

void SolverHelp::answerHint() {
    if (!asked_) return;
    const KnownVerdict* known = search_.known(*asked_);
    // asked_ stays set, so the next result tries again.
    if (!known) return;
    switch (known->verdict) {
        case solver::Verdict::Winnable:
            // Cleared before the move is shown, so that later results do not show it again.
            asked_.reset();
            if (known->firstMove && shown_) shown_->showMove(*known->firstMove);
            return;
        case solver::Verdict::Unknown: tell(hint_messages::kUndecided); return;
        case solver::Verdict::NotWinnable: lookBack(); return;
    }
}

void SolverHelp::lookBack() {
    const engine::UndoHistory& history = table_.history();
    if (history.size() == 0) {
        tell(hint_messages::kDealLost);
        return;
    }
    // Built once for each hint and kept between results: earlier_[0] is one undo back, earlier_[1]
    // two.
    if (earlier_.empty()) {
        for (std::size_t undos = 1; undos <= history.size(); ++undos) {
            earlier_.push_back(QuestionOf(history.stepsBack(undos), settings_));
        }
    }
    // Goes from the newest step to the oldest and waits at the first without an answer, so the
    // fewest undos are reported. If one and two undos back are lost and three is winnable, it
    // tells three. An undecided position also ends the walk.
    for (std::size_t undos = 1; undos <= earlier_.size(); ++undos) {
        const KnownVerdict* known = search_.known(earlier_[undos - 1]);
        if (!known) return;
        if (known->verdict == solver::Verdict::NotWinnable) continue;
        tell(known->verdict == solver::Verdict::Winnable ? hint_messages::winnableUndosBack(undos)
                                                         : hint_messages::undecidedUndosBack(undos));
        return;
    }
    // Undo forgets the oldest steps of a very long game.
    tell(history.size() < engine::UndoHistory::kStepLimit ? hint_messages::kLostSinceTheDeal
                                                          : hint_messages::kLostAsFarAsUndoGoes);
}

// The box waits for the player; by then the hint is answered and asks nothing more.
void SolverHelp::tell(const std::string& text) {
    asked_.reset();
    earlier_.clear();
    if (shown_) shown_->tell(text);
}

void SolverHelp::tellVerdict() {
    if (!showsWinnable_ || !current_) return;
    const KnownVerdict* known = verdict();
    // An undecided search tells the player nothing about the game, so it does not cost the high
    // score.
    if (known && known->verdict != solver::Verdict::Unknown) {
        table_.excludeFromHighScores(engine::HelpVerdict);
    }
    if (shown_) shown_->verdictChanged();
}

void SolverHelp::askSearches() {
    std::vector<PositionQuestion> wanted;
    if (asked_) {
        wanted.push_back(*asked_);
        wanted.insert(wanted.end(), earlier_.begin(), earlier_.end());
    }
    // The current position goes to the front, unless the hint already asks for it, so no position
    // is listed twice.
    if (showsWinnable_ && current_ && std::find(wanted.begin(), wanted.end(), *current_) == wanted.end()) {
        wanted.insert(wanted.begin(), *current_);
    }
    // The list is passed on even when empty, which leaves nothing wanted.
    search_.want(std::move(wanted));
}

}  // namespace game
