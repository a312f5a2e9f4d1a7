#pragma once
// The solver's help in the main window: the hint's frames and words, and the status bar's
// panel of Options > Show if winnable. What is asked and what it costs is the session's.
#include <QObject>
#include <memory>

#include "game/session/solver_help.h"
#include "game/window/hint.h"
#include "game/window/game_on_screen.h"

class QLabel;
class QStatusBar;

namespace game {

class TableView;

class SolverHelpView : public QObject, private HelpShown {
    Q_OBJECT
public:
    // The panel goes at the end of the status bar while the option is on; the bar holds
    // nothing of it while it is off.
    SolverHelpView(GameOnScreen& model, TableView& view, QStatusBar& bar);
    ~SolverHelpView() override;

    void Hint1Click() { help_.hint(); }
    void positionMayHaveChanged() { help_.positionMayHaveChanged(); }

    const Hint& hint() const { return hint_; }
    // Quatro has no status bar of its own: the bar shows while the help has something on it.
    bool wantsBar() const { return help_.showsWinnable() || hint_.shownMove(); }

signals:
    void wantsBarChanged();

private:
    void showMove(const HelpMove& move) override { hint_.showMove(move); }
    void tell(const std::string& text) override;
    void positionLeft() override { hint_.hideFrames(); }
    void verdictChanged() override;
    void addPanel();

    Hint hint_;
    QStatusBar& bar_;
    QLabel* panel_ = nullptr;
    SolverHelp& help_;
};

}  // namespace game
