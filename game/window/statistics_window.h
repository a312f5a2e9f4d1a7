#pragma once
// Game > Statistics…: per level and score mode, and for Quatro, what the log of finished
// games adds up to, then the log itself, newest first. The log can be exported as CSV, and
// reset after a question. Escape closes the window.
#include <QDialog>
#include <functional>
#include <string>

class QTableWidget;

namespace game {

class GameTally;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(GameTally& tally, QWidget* parent = nullptr);

    // Answers the export's file dialog with a path; empty on Cancel. Tests replace it.
    std::function<QString()> chooseExportFile;
    // Answers "Reset" with yes or no. Tests replace it.
    std::function<bool()> confirmReset;

    void showStatistics();
    void exportLog();
    void resetLog();

    QTableWidget* summary() const { return summary_; }
    QTableWidget* log() const { return log_; }

private:
    void fill();

    GameTally& tally_;
    QTableWidget* summary_ = nullptr;
    QTableWidget* log_ = nullptr;
};

}  // namespace game
