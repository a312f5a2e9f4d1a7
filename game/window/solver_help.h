#pragma once
// The solver's help in the main window: Game > Hint, and Options > Show if winnable with its
// status-bar panel. Both are answered by searches off the window's thread; either one takes
// the game out of the high-score list.
#include <QObject>
#include <optional>

#include "game/window/hint.h"
#include "game/window/position_question.h"
#include "game/window/table_model.h"
#include "game/window/winnable_search.h"

class QLabel;
class QStatusBar;

namespace game {

class TableView;

class SolverHelp : public QObject {
    Q_OBJECT
public:
    // The panel goes at the end of the status bar while the option is on; the bar holds
    // nothing of it while it is off.
    SolverHelp(TableModel& model, TableView& view, QStatusBar& bar);

    void Hint1Click();
    // Off at every start, and never saved.
    void ShowWinnable1Click();
    bool showsWinnable() const { return panel_ != nullptr; }

    // After every gesture and command: a new position is searched for what is wanted of it,
    // and the search of one gone stops.
    void positionMayHaveChanged();

    const Hint& hint() const { return hint_; }

private:
    void answered();
    void addPanel();
    void showVerdict();
    void askSearches();

    TableModel& model_;
    WinnableSearch search_;
    Hint hint_;
    QStatusBar& bar_;
    QLabel* panel_ = nullptr;
    // None outside Klondike.
    std::optional<PositionQuestion> current_;
};

}  // namespace game
