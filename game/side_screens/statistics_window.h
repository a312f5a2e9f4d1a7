#pragma once
// Game > Statistics…: per level and score mode, and for Quatro, what the log of finished
// games adds up to, then the log itself, newest first. The log can be exported as CSV, and
// reset after a question. Escape closes the window. It may stay open while the player plays:
// a game ended or decided changes one row of the log and the few rows of the summary.
#include <QDialog>
#include <functional>
#include <string>

class QTableView;
class QTableWidget;

namespace game {

class TallyLink;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // Opens as large as it likes within `workArea`; its tables scroll inside.
    explicit StatisticsWindow(TallyLink& link, const QRect& workArea = {}, QWidget* parent = nullptr);

    // Answers the export's file dialog with a path; empty on Cancel. Tests replace it.
    std::function<QString()> chooseExportFile;
    // Answers "Reset" with yes or no. Tests replace it.
    std::function<bool()> confirmReset;

    void showStatistics();
    void exportLog();
    void resetLog();

    QTableWidget* summary() const { return summary_; }
    QTableView* log() const { return log_; }

private:
    void fillSummary();

    TallyLink& link_;
    QTableWidget* summary_ = nullptr;
    QTableView* log_ = nullptr;
};

}  // namespace game
