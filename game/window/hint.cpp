/*
 * Shows a suggested move on the table as frames that take turns, and announces it in words.
 * showMove turns a Klondike or Quatro move into rectangles; showNextFrame then cycles through them
 * by restarting a one-shot timer. While a hint shows, the object filters the whole application's
 * events, so the next press or key takes the hint down through hideFrames.
 */
#include "game/window/hint.h"

#include <QApplication>
#include <QEvent>

#include "game/session/hint_words.h"
#include "game/engine/quatro.h"
#include "game/solver/quatro/table_moves.h"
#include "game/solver/table_moves.h"
#include "game/window/table_view.h"

namespace game {

Hint::Hint(const engine::Table& table, TableView& view) : table_(table), view_(view) {
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { showNextFrame(); });
}

namespace {

engine::PixelRect quatroFrame(const engine::GameState& state, engine::TableSlot slot) {
    return engine::PickFrameRect(state, {slot.column, slot.row, 1}, false);
}

}  // namespace

void Hint::showMove(const HelpMove& move) {
    const engine::GameState& state = table_.state();
    if (const auto* klondike = std::get_if<solver::Move>(&move)) {
        const auto clicks = solver::SlotsOf(state, *klondike);
        // A move without slots to click leaves an earlier hint as it is.
        if (!clicks) return;
        frames_ = {engine::PickFrameRect(state, clicks->pick, true)};
        if (const auto& to = clicks->destination) {
            frames_.push_back(engine::PickFrameRect(state, {to->column, to->row, 1}, true));
        }
        view_.keyboardFollows({clicks->pick.column, clicks->pick.row});
    } else {
        const auto& quatro = std::get<solver::quatro::Move>(move);
        const engine::TableSlot first = solver::quatro::SlotOf(quatro.first);
        frames_ = {quatroFrame(state, first)};
        if (quatro.kind == solver::quatro::MoveKind::Place) {
            // Put at the front, so that the card in hand is framed before its cell.
            frames_.insert(frames_.begin(),
                           quatroFrame(state, {engine::kCurrentCardColumn, engine::kCurrentCardRow}));
        }
        if (quatro.kind == solver::quatro::MoveKind::Pair) {
            frames_.push_back(quatroFrame(state, solver::quatro::SlotOf(quatro.second)));
        }
        view_.keyboardFollows(first);
    }
    shownMove_ = move;
    nextFrame_ = 0;
    QCoreApplication::instance()->installEventFilter(this);
    showNextFrame();
    emit wordsChanged(QString::fromStdString(HintWords(state, move)));
}

void Hint::showNextFrame() {
    view_.showHintFrame(frames_[nextFrame_]);
    // With two frames the index runs 0, 1, 0; a single frame stays put and needs no timer.
    nextFrame_ = (nextFrame_ + 1) % frames_.size();
    if (frames_.size() > 1) frameTimer_.start(kFrameMilliseconds);
}

void Hint::hideFrames() {
    if (!shownMove_) return;
    frameTimer_.stop();
    view_.hideHintFrame();
    shownMove_.reset();
    frames_.clear();
    QCoreApplication::instance()->removeEventFilter(this);
    emit wordsChanged({});
}

bool Hint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
        // ShortcutOverride comes before a key is taken as a shortcut, so a menu shortcut ends the
        // hint even if no KeyPress follows.
        case QEvent::ShortcutOverride: hideFrames(); break;
        default: break;
    }
    // The event is not swallowed: the press that ends the hint still does its own work.
    return QObject::eventFilter(watched, event);
}

}  // namespace game
