// Deal numbers, winnable deals only, and the statistics of finished games, in the real window
// and in the tally that counts the games.
#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "game/engine/engine.h"
#include "game/files/game_log.h"
#include "game/files/game_log_file.h"
#include "game/session/game_tally.h"
#include "game/side_screens/deal_number_dialog.h"
#include "game/side_screens/statistics_window.h"
#include "game/side_screens/tally_link.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/window/main_window.h"
#include "game/window/table_view.h"
#include "platform/message.h"
#include "platform/qt/screen_fit.h"
#include "platform/qt/window_thread.h"
#include "tests/game_window/shown_game.h"
#include "tests/support/current_folder.h"
#include "tests/support/shown_messages.h"
#include "tests/windows/test_classes.h"

using game::LoggedGame;
using game::MainWindow;
using game::Winnable;

namespace {

// The searches run at the lowest priority; on a busy machine they wait their turn.
constexpr int kJudgeWait = 120000;

}  // namespace

// init() builds a new folder with a card set and settings before each test and cleanup() drops it
// after, so no test reads a log another one left. The tests either work the real window from
// shownWindow() or join a table, a tally and a statistics window by hand, then compare the
// widgets, the tally and the log file.
class StatisticsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // Optional because it can start only once the folder exists, and has to end before the folder
    // is deleted.
    std::optional<fixture::CurrentFolder> current_;

    QString file(const QString& name) const { return folder_->filePath(name); }
    game::StartupFolder startFolder() const { return game::StartupFolder(folder_->path().toStdString()); }
    // Reads the file anew on each call, so it shows what reached the disk and not what the tally
    // holds in memory. A read without a result becomes an empty list, the same as a log without
    // games.
    std::vector<LoggedGame> logged() const {
        return game::ReadGameLog(file(game::kGameLogFileName).toStdString()).value_or(std::vector<LoggedGame>());
    }

    // Null when the window is never exposed: QVERIFY returns without a value and cannot stand in
    // this function, so the callers have to verify the pointer before they use it.
    std::unique_ptr<MainWindow> shownWindow() {
        auto window = std::make_unique<MainWindow>(shown::environment(), startFolder());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        return window;
    }
    // A move: a click on the stock.
    static void turnStock(engine::Table& table) { table.KeyClick({engine::kStockColumn, table.state().BaseRow}); }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        current_.emplace(folder_->path().toStdString());
        shown::writeCardSet(file("harrow.vxc"));
        engine::SettingsRecord record;
        record.setOptionDefaults(0x104020);
        // The record names the set by its bare file name, the one just written into the folder.
        record.setCardSetName("harrow.vxc");
        shown::writeSettings(file("Vadi.ini"), record);
    }
    // The reverse of the order in init(): the current folder is given up first, then the folder
    // itself goes.
    void cleanup() {
        current_.reset();
        folder_.reset();
    }

    // The window stays open while the player plays: a game that ends shows at the top of the
    // log, and its deal, once decided, changes that row alone.
    void theOpenLogFollowsTheGames() {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the tally is built. Binary mode keeps the line ends exactly as
        // written.
        std::ofstream(file(game::kGameLogFileName).toStdString(), std::ios::binary)
            << game::kGameLogHeader << "\r\n"
            << "7,2026-12-01 10:00:00,Klondike,Hard,Normal,lost,40,5,,no\r\n"
            << "8,2026-12-01 11:00:00,Klondike,Hard,Normal,lost,50,5,,unknown\r\n";
        // The same variant, level and score mode as the two logged games, so the new game joins
        // their row of the summary and raises its count from 2 to 3.
        engine::SettingsRecord settings;
        settings.setVariantSetting(engine::GameVariant::Klondike);
        settings.setLevelSetting(engine::Level::Hard);
        settings.setScoreSetting(engine::ScoreMode::Normal);
        engine::NoStatus status;
        engine::Table table(settings, status);
        // Declared before the tally and so destroyed after it: the pointer given to both helpers
        // stays valid as long as the tally lives.
        QObject window;
        // The last callback refers to the tally inside the tally's own initialiser, so it must not
        // run before construction is done. The fixed clock is later than both logged games.
        game::GameTally tally(
            table, settings, startFolder(), [] { return std::time_t{1797380000}; }, platform::postTo(&window),
            platform::restartingWait(&window, std::chrono::milliseconds(50), [&] { tally.paused(); }));
        game::TallyLink link(tally);
        game::StatisticsWindow statistics(link);
        statistics.showStatistics();
        QAbstractItemModel& log = *statistics.log()->model();
        QCOMPARE(log.rowCount(), 2);
        // The newest game comes first: deal 8 is the last line of the file and the top row here.
        QCOMPARE(log.index(0, 0).data().toString(), QString("8"));
        // The spies are attached after the first filling, so they count only what the new game
        // causes.
        QSignalSpy inserted(&log, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&log, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&log, &QAbstractItemModel::modelReset);

        // There is no main window here to report the play, so the test tells the tally of the
        // deal, the move and the end itself, in the order they happen.
        table.DealKlondike(shown::kKnownDeal);
        tally.dealt();
        turnStock(table);
        tally.moved();
        tally.ended(false);
        QCOMPARE(inserted.count(), 1);
        // The signal carries the parent, the first and the last new row: 0 and 0 mean one row, at
        // the top.
        QCOMPARE(inserted[0][1].toInt(), 0);
        QCOMPARE(inserted[0][2].toInt(), 0);
        QCOMPARE(log.rowCount(), 3);
        QCOMPARE(log.index(0, 0).data().toString(), QString::number(shown::kKnownDeal));
        // The verdict is waited for further down, where the retrying check lets the event loop
        // run.
        QCOMPARE(log.index(0, 9).data().toString(), QString("pending"));
        QCOMPARE(log.index(1, 0).data().toString(), QString("8"));
        QCOMPARE(statistics.summary()->item(0, 0)->text(), QString("3"));

        // The known deal is won by the keyboard test: the solver proves it.
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() > 0, kJudgeWait);
        QCOMPARE(changed.count(), 1);
        // The signal's first two arguments are the corners of the changed area; both lie in row 0,
        // so the older games were left alone.
        QCOMPARE(changed[0][0].value<QModelIndex>().row(), 0);
        QCOMPARE(changed[0][1].value<QModelIndex>().row(), 0);
        QCOMPARE(log.index(0, 9).data().toString(), QString("yes"));
        QCOMPARE(log.index(1, 9).data().toString(), QString("unknown"));
        QCOMPARE(log.index(2, 9).data().toString(), QString("no"));
        // All three games were lost, but only the new deal is marked yes: no wins out of one
        // winnable deal. The deals marked no and unknown stay out of the sum.
        QCOMPARE(statistics.summary()->item(0, 11)->text(), QString("0 of 1 (0.0 %)"));
        // A reset would make an attached view drop its selection, so the verdict has to arrive as
        // a change of the existing row.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 0);
    }

    // The dialog's text becomes a number only when it is one the shuffle takes.
    void dealNumbersAreDigitsWithinTheSeedsRange() {
        QCOMPARE(game::dealNumberOf("0"), std::optional<std::uint32_t>(0));
        // The largest 32-bit number. One more, 4294967296, would wrap to 0 if it were merely cut
        // to 32 bits, so it has to be refused below.
        QCOMPARE(game::dealNumberOf("4294967295"), std::optional<std::uint32_t>(4294967295u));
        // Stricter than strtoul, which would take the leading space, the signs and the digits
        // before the letter.
        for (const char* wrong : {"", "4294967296", "-1", "12a", " 12", "+5"}) {
            QVERIFY2(!game::dealNumberOf(wrong), wrong);
        }
    }

    // Select deal replays a number in the game now played; the one played before counts as
    // lost. The number shows in the title when the player asks for it.
    void aDealIsReplayedByItsNumber() {
        auto window = shownWindow();
        QVERIFY(window);
        engine::Table& table = window->model().table;
        // The first deal takes its number from the clock, which stands at the known deal.
        QCOMPARE(table.state().DealNumber, std::uint32_t(shown::kKnownDeal));
        QVERIFY(!window->windowTitle().contains("deal"));
        window->action("ShowDealNumber1")->trigger();
        QCOMPARE(window->windowTitle(), QString("VEXA's Klondike – deal 1000000000"));

        // The move makes this a played game, so it counts as lost when the chosen deal replaces
        // it.
        turnStock(table);
        std::optional<std::uint32_t> offered;
        // Stands in for the dialog: it notes the number offered as the current one and answers
        // with another.
        window->chooseDealNumber = [&offered](std::uint32_t current) {
            offered = current;
            return std::optional<std::uint32_t>(1000000073);
        };
        window->action("SelectDeal1")->trigger();
        QCOMPARE(offered, std::optional<std::uint32_t>(shown::kKnownDeal));
        QCOMPARE(table.state().DealNumber, 1000000073u);
        // Deals the same number apart from the window, with the window's level and score mode, to
        // compare card by card.
        solver::NumberedDeal same(window->model().settings.LevelSetting(), window->model().settings.ScoreSetting(),
                                  1000000073);
        QVERIFY(!engine::CardsDiffer(same.table().state(), table.state()));
        QCOMPARE(window->windowTitle(), QString("VEXA's Klondike – deal 1000000073"));
        // Only the replaced game is counted so far; the new deal is still being played.
        QCOMPARE(window->tally().games().size(), std::size_t{1});
        QCOMPARE(window->tally().games()[0].deal, std::uint32_t(shown::kKnownDeal));

        // Quitting ends the game on the table too, once it is played.
        turnStock(table);
        window->close();
        // Read back from the disk: the replaced game and the one that closing the window ended.
        QCOMPARE(logged().size(), std::size_t{2});
    }

    // Each deal is checked twice over: the number must give the cards on the table, and a separate
    // run of the solver must prove that number winnable.
    void winnableDealsOnlyDealsADealTheSolverProves() {
        auto window = shownWindow();
        QVERIFY(window);
        window->action("WinnableOnly1")->trigger();
        QVERIFY(window->action("WinnableOnly1")->isChecked());
        for (int deal = 0; deal < 3; ++deal) {
            window->action("Restart1")->trigger();
            // The new deal is there only once the search has ended, so the table must not be read
            // earlier.
            QTRY_VERIFY_WITH_TIMEOUT(!window->model().newDeals().searching(), kJudgeWait);
            const engine::GameState& state = window->model().table.state();
            // The clock does not move, so the search may settle on the known deal or a later
            // number, but not on a lower one.
            QVERIFY(state.DealNumber >= std::uint32_t(shown::kKnownDeal));
            solver::NumberedDeal dealt(window->model().settings.LevelSetting(), window->model().settings.ScoreSetting(),
                                       state.DealNumber);
            QVERIFY(!engine::CardsDiffer(dealt.table().state(), state));
            // Starts from the number alone and has 30 seconds of processor time for its proof.
            const auto answer = solver::Solve(dealt.position(), dealt.rules(), {.cpuSeconds = 30});
            QCOMPARE(int(answer.verdict), int(solver::Verdict::Winnable));
        }
    }

    // The window adds up the log; the log exports as CSV and resets only when confirmed.
    void theStatisticsExportAndResetTheLog() {
        auto window = shownWindow();
        QVERIFY(window);
        engine::Table& table = window->model().table;
        for (int game = 0; game < 2; ++game) {
            // One move and a restart make one lost game. The third deal, left on the table without
            // a move, is not counted, so the totals below are 2.
            turnStock(table);
            window->action("Restart1")->trigger();
        }
        window->action("Statistics1")->trigger();
        game::StatisticsWindow& statistics = window->statisticsWindow();
        QVERIFY(statistics.isVisible());
        QCOMPARE(statistics.summary()->rowCount(), 1);
        QCOMPARE(statistics.summary()->item(0, 0)->text(), QString("2"));
        QCOMPARE(statistics.summary()->item(0, 3)->text(), QString("2 lost"));
        QCOMPARE(statistics.log()->model()->rowCount(), 2);

        const QString exported = file("exported.csv");
        statistics.chooseExportFile = [&exported] { return exported; };
        {
            // Lives only in this block, so it records the message of the export and nothing after
            // it.
            const platform::MessageRecorder recorder;
            statistics.exportLog();
            QCOMPARE(fixture::shownMessages(recorder),
                     QStringList{"Statistics: The log of 2 games was written to " + exported + "."});
        }
        std::ifstream in(exported.toStdString(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        QVERIFY(text.starts_with(std::string(game::kGameLogHeader) + "\r\n1000000000,"));
        // The header and two games, each closed by its own line end.
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 3L);

        // The refusal is tried first, while there are still two games to lose; only the second
        // call may clear the tally, the file and the shown rows.
        statistics.confirmReset = [] { return false; };
        statistics.resetLog();
        QCOMPARE(window->tally().games().size(), std::size_t{2});
        statistics.confirmReset = [] { return true; };
        statistics.resetLog();
        QVERIFY(window->tally().games().empty());
        QVERIFY(logged().empty());
        QCOMPARE(statistics.log()->model()->rowCount(), 0);

        QTest::keyClick(&statistics, Qt::Key_Escape);
        QVERIFY(!statistics.isVisible());
    }

    // A 1920 x 1080 screen at 200 % has a work area of 960 x 540 of the toolkit's pixels: the
    // windows we add open inside it, their buttons on the screen, their tables scrolling.
    void addedWindowsOpenWithinA200PercentScreen() {
        game::Environment scaled = shown::environment(960, 540);
        scaled.devicePixelRatio = 2;
        MainWindow window(scaled, startFolder());
        game::StatisticsWindow& statistics = window.statisticsWindow();
        statistics.showStatistics();
        const QRect workArea(0, 0, 960, 540);
        // Contains is true only when the whole rectangle lies inside, so one pixel over an edge
        // fails and the message gives the size and place.
        QVERIFY2(workArea.contains(statistics.geometry()), qPrintable(QString("%1 x %2 at %3, %4")
                                                                          .arg(statistics.width())
                                                                          .arg(statistics.height())
                                                                          .arg(statistics.x())
                                                                          .arg(statistics.y())));
        QVERIFY(statistics.findChild<QPushButton*>("ResetLog")->isVisible());

        // The file has to exist before the help is opened. Its text is one unbroken word of 20000
        // letters, far wider than the screen, so a window sized to its content would not fit.
        std::ofstream(file("vadi.html").toStdString()) << "<html><body>" << std::string(20000, 'x') << "</body></html>";
        window.Help2Click();
        // The help window's object name carries the absolute path of the page it shows, which is
        // how it is found among the children.
        const auto* help =
            window.findChild<QWidget*>(QString("HelpWindow:") + QFileInfo(file("vadi.html")).absoluteFilePath());
        QVERIFY(help);
        QVERIFY(platform::workAreaOf(&window).contains(help->geometry()));
    }
};

// Returns 0 when all tests pass and otherwise the number of failures, as qExec counts them.
int runStatisticsTests(int argc, char** argv) {
    StatisticsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statistics_test.moc"
