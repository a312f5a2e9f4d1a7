#include "game/window/solver_help.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "game/engine/options.h"
#include "game/window/hint_messages.h"

namespace game {
namespace {

QString panelText(const KnownVerdict* known) {
    if (!known) return QString::fromUtf8(hint_messages::kThinking);
    switch (known->verdict) {
        case solver::Verdict::Winnable: return QString::fromUtf8(hint_messages::kWinnable);
        case solver::Verdict::NotWinnable: return QString::fromUtf8(hint_messages::kNotWinnable);
        case solver::Verdict::Unknown: return QString::fromUtf8(hint_messages::kUndecidedPanel);
    }
    return {};
}

}  // namespace

SolverHelp::SolverHelp(TableModel& model, TableView& view, QStatusBar& bar)
    : model_(model), hint_(model.table, model.settings, view, search_), bar_(bar) {
    connect(&search_, &WinnableSearch::answered, this, [this] { answered(); });
}

void SolverHelp::Hint1Click() {
    engine::Table& table = model_.table;
    if (!engine::isKlondike(model_.settings) || table.dragging()) return;
    table.dropPick();
    table.excludeFromHighScores(engine::HelpHint);
    positionMayHaveChanged();
    hint_.ask(*current_);
    askSearches();
}

void SolverHelp::ShowWinnable1Click() {
    if (panel_) {
        delete panel_;
        panel_ = nullptr;
    } else {
        addPanel();
    }
    showVerdict();
    askSearches();
}

// As wide as its longest text, in a frame like the other panels'.
void SolverHelp::addPanel() {
    panel_ = new QLabel(&bar_);
    panel_->setObjectName("WinnablePanel");
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    int width = 0;
    for (const char* text : {hint_messages::kWinnable, hint_messages::kNotWinnable, hint_messages::kThinking,
                             hint_messages::kUndecidedPanel}) {
        width = std::max(width, panel_->fontMetrics().horizontalAdvance(QString::fromUtf8(text)));
    }
    panel_->setFixedWidth(width + 2 * panel_->frameWidth() + panel_->fontMetrics().averageCharWidth());
    bar_.addWidget(panel_);
    panel_->show();
}

void SolverHelp::positionMayHaveChanged() {
    // Lifted cards are out of their pile until the drop.
    if (model_.table.dragging()) return;
    std::optional<PositionQuestion> now;
    if (engine::isKlondike(model_.settings)) now = QuestionOf(model_.table.state(), model_.settings);
    if (now == current_) return;
    current_ = now;
    hint_.positionChanged(current_);
    showVerdict();
    askSearches();
}

// The panel first: the hint may open a message box that waits for the player.
void SolverHelp::answered() {
    showVerdict();
    hint_.answer();
    askSearches();
}

// Only a verdict helps the player; "Thinking" and "Undecided" tell nothing.
void SolverHelp::showVerdict() {
    if (!panel_ || !current_) return;
    const KnownVerdict* known = search_.known(*current_);
    panel_->setText(panelText(known));
    if (known && known->verdict != solver::Verdict::Unknown) model_.table.excludeFromHighScores(engine::HelpVerdict);
}

void SolverHelp::askSearches() {
    std::vector<PositionQuestion> wanted = hint_.wanted();
    if (panel_ && current_ && std::find(wanted.begin(), wanted.end(), *current_) == wanted.end()) {
        wanted.insert(wanted.begin(), *current_);
    }
    search_.want(std::move(wanted));
}

}  // namespace game
