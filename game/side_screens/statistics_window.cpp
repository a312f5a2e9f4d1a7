/*
 * Shows the tally's games twice: added up per kind in a summary table, and one by one through a
 * model on the log table. The summary is rebuilt from the whole game list by fillSummary, on
 * opening and on each of the link's three signals while the window is visible. Export and reset
 * both work on the tally behind the link, and they ask their questions through replaceable
 * callbacks. The small formatting helpers turn missing values into a dash.
 */
#include "game/side_screens/statistics_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/files/game_log.h"
#include "game/files/game_statistics.h"
#include "game/files/text_lines.h"
#include "game/side_screens/game_log_model.h"
#include "game/side_screens/tally_link.h"
#include "platform/message.h"
#include "platform/qt/screen_fit.h"
#include "platform/save_file.h"

namespace game {

namespace {

// Short, so that every column fits the window.
const QStringList kSummaryColumns = {"Played",       "Won",           "Won %",     "Streak",
                                     "Won in a row", "Lost in a row", "Best time", "Avg time",
                                     "Worst time",   "Best score",    "Balance",   "Won of winnable"};
// Indexes into kSummaryColumns, counted from 0; they must be adjusted if a column is added or
// moved before them.
constexpr int kLongestWonColumn = 4;
constexpr int kLongestLostColumn = 5;
constexpr QSize kWantedSize(1060, 560);

// A kind is empty for Quatro, so this test must precede any access to its level or score.
QString kindName(const GameKind& kind) {
    if (!kind) return "Quatro";
    return QString("Klondike %1, %2").arg(LevelName(kind->level), ScoreModeName(kind->score));
}

QString duration(std::optional<double> seconds) {
    if (!seconds) return "-";
    // Rounds to whole seconds before splitting, so the seconds part never reaches 60: 59.6 becomes
    // 60 and shows as 1:00, and 125.4 shows as 2:05.
    const long whole = std::lround(*seconds);
    return QString("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

QString share(std::optional<double> value) {
    // The value is a fraction, not a percentage: 0.4567 shows as 45.7 %.
    return value ? QString::number(*value * 100.0, 'f', 1) + " %" : "-";
}

// The sign carries the outcome: 3 reads as "3 won", -3 as "3 lost", and 0 means there is no streak
// to show.
QString streak(int games) {
    if (games == 0) return "-";
    return games > 0 ? QString("%1 won").arg(games) : QString("%1 lost").arg(-games);
}

// The widest value each column of the log usually holds, in the order of its header.
const char* const kWidestLogValues[] = {
    "4294967295", "2026-12-31 23:59:59", "Klondike", "Medium", "Normal", "lost", "99999",
    "-99999",     "undo hint verdict",   "unknown"};

void readOnlyRows(QTableView* view) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Once, from the captions and the widest usual values: measuring the cells would cost a
// look at every game, again with every game added.
void sizeLogColumns(QTableView* view) {
    // Room for the padding on both sides of a cell's text: a style metric of 2 gives 2 * (2 + 1) =
    // 6 pixels. The average character width added below is slack for values slightly wider than
    // the samples.
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int column = 0; column < static_cast<int>(std::size(kWidestLogValues)); ++column) {
        const int value = view->fontMetrics().horizontalAdvance(kWidestLogValues[column]) + margin +
                          view->fontMetrics().averageCharWidth();
        // The header's own hint is the lower limit, so a caption wider than its values is not cut.
        view->setColumnWidth(column, std::max(value, view->horizontalHeader()->sectionSizeHint(column)));
    }
}

void put(QTableWidget* widget, int row, int column, const QString& text) {
    widget->setItem(row, column, new QTableWidgetItem(text));
}

}  // namespace

StatisticsWindow::StatisticsWindow(TallyLink& link, const QRect& workArea, QWidget* parent)
    : QDialog(parent), link_(link) {
    setObjectName("Statistics");
    setWindowTitle("Statistics");
    auto* layout = new QVBoxLayout(this);
    auto* kindsCaption = new QLabel("&Games by level and score mode", this);
    summary_ = new QTableWidget(0, static_cast<int>(kSummaryColumns.size()), this);
    summary_->setHorizontalHeaderLabels(kSummaryColumns);
    summary_->horizontalHeaderItem(kLongestWonColumn)->setToolTip("The longest run of games won");
    summary_->horizontalHeaderItem(kLongestLostColumn)->setToolTip("The longest run of games lost");
    readOnlyRows(summary_);
    summary_->setObjectName("Summary");
    // The buddy makes the ampersand letter in the caption a shortcut that moves focus to the
    // table.
    kindsCaption->setBuddy(summary_);
    auto* logCaption = new QLabel("&Log, newest first", this);
    log_ = new QTableView(this);
    // setModel does not take ownership, so the model is given the view as its parent and is
    // destroyed with it.
    log_->setModel(new GameLogModel(link_, log_));
    readOnlyRows(log_);
    sizeLogColumns(log_);
    log_->setObjectName("Log");
    logCaption->setBuddy(log_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* exportButton = buttons->addButton("&Export CSV…", QDialogButtonBox::ActionRole);
    exportButton->setObjectName("ExportLog");
    QPushButton* resetButton = buttons->addButton("&Reset…", QDialogButtonBox::ResetRole);
    resetButton->setObjectName("ResetLog");
    layout->addWidget(kindsCaption);
    layout->addWidget(summary_, 1);
    layout->addWidget(logCaption);
    layout->addWidget(log_, 2);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::exportLog);
    connect(resetButton, &QPushButton::clicked, this, &StatisticsWindow::resetLog);
    // The log's model follows the tally itself; the summary adds up every game anew.
    const auto refreshSummary = [this] {
        // Adding up is skipped while the window is hidden; showStatistics makes up for it by
        // filling the summary before showing.
        if (isVisible()) fillSummary();
    };
    connect(&link_, &TallyLink::gamesChanged, this, refreshSummary);
    connect(&link_, &TallyLink::gameAdded, this, refreshSummary);
    // A verdict alone can change the summary, through the column of winnable games. The lambda
    // takes no argument, so the signal's index is dropped.
    connect(&link_, &TallyLink::gameJudged, this, refreshSummary);
    chooseExportFile = [this] {
        QFileDialog dialog(this, "Export the log", "vadi-games.csv", "CSV files (*.csv)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets .csv.
        dialog.setDefaultSuffix("csv");
        // Wide enough for the names, sizes and dates of its columns.
        platform::fitInto(dialog, QSize(860, 520), platform::workAreaOf(this));
        // value(0) yields an empty string if the selection is empty, which exportLog treats like
        // Cancel.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // Forgetting every game is the one answer that cannot be taken back: No is the default.
    confirmReset = [this] {
        return QMessageBox::question(this, "Statistics", "Forget every game of the log and its statistics?",
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    platform::fitInto(*this, kWantedSize, workArea);
}

void StatisticsWindow::showStatistics() {
    fillSummary();
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::fillSummary() {
    const std::vector<LoggedGame>& games = link_.tally().games();
    // Only the kinds of game played: the others would be rows of noughts.
    std::vector<std::pair<GameKind, GameStatistics>> played;
    // The rows follow the order of AllKinds, and each kind makes its own pass over the games.
    for (const GameKind& kind : AllKinds()) {
        GameStatistics statistics = StatisticsOf(games, kind);
        if (statistics.played > 0) played.emplace_back(kind, statistics);
    }
    // Filled without painting, then measured once: a column sized to its contents as each
    // cell is set would be measured again for every cell.
    summary_->setUpdatesEnabled(false);
    // Drops rows left from a longer earlier summary, as after a reset; rows that stay get new
    // items, and setItem deletes the ones it replaces.
    summary_->setRowCount(static_cast<int>(played.size()));
    QStringList rows;
    for (int row = 0; row < static_cast<int>(played.size()); ++row) {
        const auto& [kind, s] = played[static_cast<std::size_t>(row)];
        rows << kindName(kind);
        // Quatro's empty kind makes both flags false before the score is read, so its score and
        // balance show as dashes.
        const bool scored = kind && kind->score != engine::ScoreMode::None;
        const bool vegas = kind && kind->score == engine::ScoreMode::Vegas;
        // One cell per entry of kSummaryColumns, in the same order. The best and worst times are
        // converted to optional doubles because duration takes the same type as the average.
        const QString cells[] = {
            QString::number(s.played),
            QString::number(s.won),
            share(s.wonShare()),
            streak(s.currentStreak),
            QString::number(s.longestWinningStreak),
            QString::number(s.longestLosingStreak),
            duration(s.bestSeconds ? std::optional<double>(*s.bestSeconds) : std::nullopt),
            duration(s.averageSeconds),
            duration(s.worstSeconds ? std::optional<double>(*s.worstSeconds) : std::nullopt),
            scored && s.bestScore ? QString::number(*s.bestScore) : "-",
            vegas ? QString::number(s.balance) : "-",
            s.winnablePlayed > 0
                ? QString("%1 of %2 (%3)").arg(s.winnableWon).arg(s.winnablePlayed).arg(share(s.winnableWonShare()))
                : "-",
        };
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            put(summary_, row, column, cells[column]);
    }
    summary_->setVerticalHeaderLabels(rows);
    summary_->resizeColumnsToContents();
    summary_->setUpdatesEnabled(true);
}

void StatisticsWindow::exportLog() {
    const QString path = chooseExportFile();
    // Cancel ends the export silently; only an attempted write is reported, whether it worked or
    // not.
    if (path.isEmpty()) return;
    const auto bytes = crLfLines(LinesOfGames(link_.tally().games()));
    if (!platform::saveFileAtomically(path.toStdString(), bytes)) {
        platform::showMessage("The log could not be written to " + path.toStdString() + ".", "Statistics");
        return;
    }
    platform::showMessage("The log of " + std::to_string(link_.tally().games().size()) + " games was written to " +
                              path.toStdString() + ".",
                          "Statistics");
}

void StatisticsWindow::resetLog() {
    if (!confirmReset()) return;
    // The tables are not touched here; the window follows the tally through the link's signals.
    if (!link_.tally().reset()) platform::showMessage("The log could not be reset.", "Statistics");
}

}  // namespace game
