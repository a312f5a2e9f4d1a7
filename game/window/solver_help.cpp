/*
 * Shows what the session's solver help finds: a hint's words in the status bar and to screen
 * readers, the winnable verdict in a panel. The constructor registers this object with help_,
 * which calls back through verdictChanged(), tell() and the hint overrides; the destructor takes
 * it off again. wantsBarChanged() goes out after the words or the verdict change, so that its
 * listener can ask wantsBar() anew.
 */
#include "game/window/solver_help.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "game/session/hint_messages.h"
#include "game/window/table_view.h"
#include "platform/message.h"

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

SolverHelpView::SolverHelpView(GameOnScreen& model, TableView& view, QStatusBar& bar)
    : hint_(model.table, view), bar_(bar), help_(model.help()) {
    help_.showOn(this);
    // Called once by hand, since the option may already be on. Nobody can be connected to the
    // signal yet, so the owner has to ask wantsBar() itself.
    verdictChanged();
    // The words stay in the status bar as long as the frames, and a screen reader hears them.
    connect(&hint_, &Hint::wordsChanged, this, [this, &view](const QString& words) {
        if (words.isEmpty()) {
            bar_.clearMessage();
        } else {
            bar_.showMessage(words);
        }
        view.setAccessibleDescription(words);
        QAccessibleEvent changed(&view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        emit wantsBarChanged();
    });
}

SolverHelpView::~SolverHelpView() {
    // help_ is only borrowed from the model and could otherwise call a destroyed view.
    help_.showOn(nullptr);
}

// As wide as its longest text, in a frame like the other panels'.
void SolverHelpView::addPanel() {
    panel_ = new QLabel(&bar_);
    panel_->setObjectName("WinnablePanel");
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    int width = 0;
    for (const char* text : {hint_messages::kWinnable, hint_messages::kNotWinnable, hint_messages::kThinking,
                             hint_messages::kUndecidedPanel}) {
        width = std::max(width, panel_->fontMetrics().horizontalAdvance(QString::fromUtf8(text)));
    }
    // A longest text of 120 pixels, a frame of 1 and an average character of 7 give 120 + 2 + 7 =
    // 129. The width is fixed, so a new verdict does not resize the panel.
    panel_->setFixedWidth(width + 2 * panel_->frameWidth() + panel_->fontMetrics().averageCharWidth());
    bar_.addWidget(panel_);
    panel_->show();
}

void SolverHelpView::verdictChanged() {
    if (help_.showsWinnable() && !panel_) addPanel();
    if (!help_.showsWinnable() && panel_) {
        delete panel_;
        panel_ = nullptr;
    }
    if (panel_) panel_->setText(panelText(help_.verdict()));
    emit wantsBarChanged();
}

void SolverHelpView::tell(const std::string& text) {
    platform::showMessage(text, hint_messages::kCaption);
}

}  // namespace game
