#include "game/window/hint.h"

#include <QApplication>
#include <QEvent>

#include "game/solver/table_moves.h"
#include "game/window/hint_messages.h"
#include "game/window/table_view.h"
#include "platform/message.h"

namespace game {

Hint::Hint(const engine::Table& table, const engine::SettingsRecord& settings, TableView& view,
           const WinnableSearch& search)
    : table_(table), settings_(settings), view_(view), search_(search) {
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { showNextFrame(); });
}

void Hint::ask(const PositionQuestion& current) {
    hideFrames();
    asked_ = current;
    earlier_.clear();
    answer();
}

std::vector<PositionQuestion> Hint::wanted() const {
    if (!asked_) return {};
    std::vector<PositionQuestion> questions{*asked_};
    questions.insert(questions.end(), earlier_.begin(), earlier_.end());
    return questions;
}

void Hint::answer() {
    if (!asked_) return;
    const KnownVerdict* known = search_.known(*asked_);
    if (!known) return;
    switch (known->verdict) {
        case solver::Verdict::Winnable:
            asked_.reset();
            if (known->firstMove) showMove(*known->firstMove);
            return;
        case solver::Verdict::Unknown: tell(hint_messages::kUndecided); return;
        case solver::Verdict::NotWinnable: lookBack(); return;
    }
}

void Hint::lookBack() {
    const engine::UndoHistory& history = table_.history();
    if (history.size() == 0) {
        tell(hint_messages::kDealLost);
        return;
    }
    if (earlier_.empty()) {
        for (std::size_t undos = 1; undos <= history.size(); ++undos) {
            earlier_.push_back(QuestionOf(history.stepsBack(undos), settings_));
        }
    }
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
void Hint::tell(const std::string& text) {
    asked_.reset();
    earlier_.clear();
    platform::showMessage(text, hint_messages::kCaption);
}

void Hint::positionChanged(const std::optional<PositionQuestion>& current) {
    hideFrames();
    if (asked_ && asked_ != current) {
        asked_.reset();
        earlier_.clear();
    }
}

void Hint::showMove(const solver::Move& move) {
    const engine::GameState& state = table_.state();
    const auto clicks = solver::SlotsOf(state, move);
    if (!clicks) return;
    frames_ = {engine::PickFrameRect(state, clicks->pick, true)};
    if (const auto& to = clicks->destination) {
        frames_.push_back(engine::PickFrameRect(state, {to->column, to->row, 1}, true));
    }
    view_.keyboardFollows({clicks->pick.column, clicks->pick.row});
    shownMove_ = move;
    nextFrame_ = 0;
    QCoreApplication::instance()->installEventFilter(this);
    showNextFrame();
}

void Hint::showNextFrame() {
    if (nextFrame_ == frames_.size()) {
        hideFrames();
        return;
    }
    view_.showHintFrame(frames_[nextFrame_++]);
    frameTimer_.start(kFrameMilliseconds);
}

void Hint::hideFrames() {
    if (!shownMove_) return;
    frameTimer_.stop();
    view_.hideHintFrame();
    shownMove_.reset();
    frames_.clear();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Hint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: hideFrames(); break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace game
