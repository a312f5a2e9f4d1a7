#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "game/engine/engine.h"
#include "game/engine/piles.h"
#include "game/engine/spoken_table.h"
#include "game/session/hint_messages.h"
#include "game/session/hint_words.h"
#include "game/session/search_work.h"
#include "game/side_screens/end_game.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/quatro/table_moves.h"
#include "game/solver/table_moves.h"
#include "game/window/hint.h"
#include "game/window/main_window.h"
#include "game/window/solver_help.h"
#include "game/window/table_view.h"
#include "platform/message.h"
#include "platform/qt/window_thread.h"
#include "tests/game_window/shown_game.h"
#include "tests/support/card_notation.h"
#include "tests/support/current_folder.h"
#include "tests/support/set_writer.h"
#include "tests/support/shown_messages.h"
#include "tests/support/table_test_access.h"
#include "tests/support/text_fit.h"
#include "tests/windows/test_classes.h"

using cardnotation::card;
using game::MainWindow;

namespace {

using shown::environment;
using shown::kKnownDeal;
using shown::pictureColour;
// The searches run at the lowest priority; on a busy machine they wait their turn.
constexpr int kSearchWait = 60000;

// Hard, Normal and Timed: a deal that counts for the high-score list, played by card select.
engine::SettingsRecord listedGameSettings() {
    engine::SettingsRecord record;
    record.setOptionDefaults(0x104020);
    record.setCardSetName("harrow.vxc");
    record.setDragAndDrop(engine::InputMode::CardSelect);
    record.setScoreSetting(engine::ScoreMode::Normal);
    return record;
}

std::uint32_t rgbOfPacked(std::uint32_t packed) {
    return (packed & 0xFF) << 16 | (packed & 0xFF00) | (packed >> 16 & 0xFF);
}

// Only the spades from the Four and the hearts from the Six are out. The Five of spades lies
// on the face-down Four; the Six of hearts is the only place it can go to free it. Sent to
// its foundation first, the Six leaves the Four buried for good.
void layOutTheSixOfHeartsTrap(engine::GameState& state, bool sixAlreadyHome) {
    for (auto& pile : state.Tableau) std::fill(std::begin(pile), std::end(pile), engine::kNoCard);
    state.StockCount = 0;
    state.WasteTop = -1;
    state.Foundations[0] = card("KC");
    state.Foundations[1] = card("KD");
    state.Foundations[2] = card(sixAlreadyHome ? "6H" : "5H");
    state.Foundations[3] = card("3S");
    state.Tableau[0][0] = card("[4S]");
    state.Tableau[0][1] = card("5S");
    if (!sixAlreadyHome) state.Tableau[1][0] = card("6H");
    const char* pile2[] = {"KS", "QH", "JS", "10H", "9S", "8H", "7S"};
    const char* pile3[] = {"KH", "QS", "JH", "10S", "9H", "8S", "7H"};
    for (int row = 0; row < 7; ++row) {
        state.Tableau[2][row] = card(pile2[row]);
        state.Tableau[3][row] = card(pile3[row]);
    }
    state.Tableau[4][0] = card("6S");
}

}  // namespace

class HintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    std::optional<fixture::CurrentFolder> current_;

    QString file(const QString& name) const { return folder_->filePath(name); }

    static std::unique_ptr<MainWindow> shownWindow() {
        auto window = std::make_unique<MainWindow>(environment());
        window->resize(700, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        return window;
    }
    static QLabel* verdictPanel(MainWindow& window) { return window.findChild<QLabel*>("WinnablePanel"); }
    static const std::optional<game::HelpMove>& shownMove(MainWindow& window) {
        return window.solverHelp().hint().shownMove();
    }
    // A click where a player clicks the slot: on the strip of the card that stays visible.
    static void click(MainWindow& window, int column, int row) {
        const QPoint at = window.table()->slotRect(column, row).topLeft() + QPoint(30, 6);
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, at);
    }
    static void play(MainWindow& window, const game::HelpMove& move) {
        if (const auto* quatro = std::get_if<solver::quatro::Move>(&move)) {
            const auto first = solver::quatro::SlotOf(quatro->first);
            click(window, first.column, first.row);
            if (quatro->kind != solver::quatro::MoveKind::Pair) return;
            const auto second = solver::quatro::SlotOf(quatro->second);
            click(window, second.column, second.row);
            return;
        }
        const auto clicks = solver::SlotsOf(window.model().table.state(), std::get<solver::Move>(move));
        QVERIFY(clicks);
        click(window, clicks->pick.column, clicks->pick.row);
        if (clicks->destination) click(window, clicks->destination->column, clicks->destination->row);
    }
    // Quatro on the table, dealt from the first number from `from` whose deal is `wanted`.
    static std::uint32_t dealQuatro(MainWindow& window, solver::Verdict wanted, std::uint32_t from = 1) {
        window.action("Quatro1")->trigger();
        std::uint32_t number = from;
        while (solver::quatro::Solve(solver::quatro::NumberedDeal(number).position()).verdict != wanted) ++number;
        window.model().table.DealQuatro(number);
        window.table()->update();
        return number;
    }
    static QRect frameAround(MainWindow& window, int column, int row, int count) {
        const auto frame = engine::PickFrameRect(window.model().table.state(), {column, row, count}, true);
        return QRect(frame.left, frame.top, frame.width, frame.height);
    }
    // Pixels of the pick colour on the left side of a frame, as the screen shows them.
    static int pickPixelsOnTheLeftOf(MainWindow& window, const QRect& frame) {
        QCoreApplication::processEvents();
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const auto pick = rgbOfPacked(window.model().settings.SelectColour());
        int count = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left() - 1; x <= frame.left() + 1; ++x) {
                count += (shown.pixel(window.table()->mapTo(&window, QPoint(x, y))) & 0xFFFFFF) == pick;
            }
        }
        return count;
    }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        current_.emplace(folder_->path().toStdString());
        shown::writeCardSet(file("harrow.vxc"));
        shown::writeSettings(file("Vadi.ini"), listedGameSettings());
    }
    void cleanup() {
        current_.reset();
        folder_.reset();
    }

    // Searches asked one after another: each newer one stops the one before, and only the last
    // answers, with the known deal's verdict.
    void onlyTheNewestSearchAnswers() {
        solver::NumberedDeal deal(engine::Level::Medium, engine::ScoreMode::Normal, kKnownDeal);
        const game::PositionQuestion question = game::QuestionOf(deal.table().state(), deal.settings());
        int answers = 0;
        std::optional<game::SearchAnswer> lastAnswer;
        platform::BackgroundWorker worker(platform::postTo(this), platform::BackgroundWorker::Priority::Lowest);
        constexpr int kSearches = 200;
        for (int search = 0; search < kSearches; ++search) {
            worker.request(game::SearchWork(question, {.cpuSeconds = 30, .memoryBytes = std::size_t{16} << 20},
                                            [&](const game::SearchAnswer& answer) {
                                                ++answers;
                                                lastAnswer = answer;
                                            }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), kSearchWait);
        QCOMPARE(answers, 1);
        QCOMPARE(int(lastAnswer->verdict), int(solver::Verdict::Winnable));
    }

    // A keyboard player's mark goes to the card the hint frames, so a screen reader names it;
    // a mouse player's table shows no mark.
    void theKeyboardFollowsAHintOnlyWhileItsMarkIsShown() {
        for (const bool keyboard : {false, true}) {
            auto window = shownWindow();
            QVERIFY(window);
            layOutTheSixOfHeartsTrap(engine::TableTestAccess::state(window->model().table), false);
            window->table()->update();
            // The mark shows on the first pile, then stands on the second.
            for (int press = 0; keyboard && press < 2; ++press) QTest::keyClick(window->table(), Qt::Key_Right);
            if (keyboard) QCOMPARE(window->table()->keyboardSlot().column, 1);
            window->action("Hint1")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(window->table()->hintFrame().has_value(), kSearchWait);
            QCOMPARE(window->table()->keyboardMarkShown(), keyboard);
            if (keyboard) {
                QCOMPARE(window->table()->keyboardSlot().column, 0);
                QCOMPARE(window->table()->keyboardSlot().row, 1);
            }
        }
    }

    // The Five of spades goes onto the Six of hearts: a frame around the Five, then one around
    // the Six, then none. No card moves and nothing is picked; a press or a key ends the show.
    void aHintFramesTheCardThenWhereItGoesAndMovesNothing_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("shown out") << "time";
        QTest::newRow("a press") << "press";
        QTest::newRow("a key") << "key";
    }
    void aHintFramesTheCardThenWhereItGoesAndMovesNothing() {
        QFETCH(QString, ending);
        auto window = shownWindow();
        QVERIFY(window);
        auto& state = engine::TableTestAccess::state(window->model().table);
        layOutTheSixOfHeartsTrap(state, false);
        window->table()->update();
        click(*window, 3, 6);
        QCOMPARE(int(state.SelectState), 1);
        const engine::GameState before = state;

        window->action("Hint1")->trigger();
        QVERIFY(!window->table()->pickShown());
        QCOMPARE(int(state.SelectState), 0);
        const QRect five = frameAround(*window, 0, 1, 1);
        QTRY_COMPARE_WITH_TIMEOUT(window->table()->hintFrame().value_or(QRect()), five, kSearchWait);
        QVERIFY(pickPixelsOnTheLeftOf(*window, five) > 20);
        if (ending == "press") {
            QTest::mouseClick(window->table(), Qt::RightButton, {}, window->table()->slotRect(5, 3).center());
            QVERIFY(!window->table()->hintFrame());
        } else if (ending == "key") {
            QTest::keyClick(window.get(), Qt::Key_Space);
            QVERIFY(!window->table()->hintFrame());
        } else {
            // Held until the next gesture: the card, where it goes, the card again, with words.
            const QRect six = frameAround(*window, 1, 0, 1);
            QTRY_COMPARE(window->table()->hintFrame().value_or(QRect()), six);
            QVERIFY(pickPixelsOnTheLeftOf(*window, six) > 20);
            QTRY_COMPARE(window->table()->hintFrame().value_or(QRect()), five);
            QCOMPARE(window->statusBar()->currentMessage(), QString("Move the Five of spades onto the Six of hearts."));
            QCOMPARE(window->table()->accessibleDescription(), window->statusBar()->currentMessage());
            QTest::mouseClick(window->table(), Qt::RightButton, {}, window->table()->slotRect(5, 3).center());
            QVERIFY(!window->table()->hintFrame());
            QVERIFY(window->statusBar()->currentMessage().isEmpty());
        }
        QCOMPARE(pickPixelsOnTheLeftOf(*window, five), 0);
        QCOMPARE(int(state.SelectState), 0);
        QVERIFY(!engine::CardsDiffer(before, state));
        QCOMPARE(window->model().table.history().size(), std::size_t{0});
    }

    // Move after move as the hints show them, by the clicks a player makes; after the first
    // search every hint is answered at once from the line it found.
    void followingTheHintsWinsTheDeal() {
        auto record = listedGameSettings();
        record.setLevelSetting(engine::Level::Medium);
        shown::writeSettings(file("Vadi.ini"), record);
        auto window = shownWindow();
        QVERIFY(window);
        QTimer closeEndGame;
        bool endGameShown = false;
        connect(&closeEndGame, &QTimer::timeout, [&endGameShown] {
            if (auto* screen = qobject_cast<game::EndGame*>(QApplication::activeModalWidget())) {
                endGameShown = true;
                screen->accept();
            }
        });
        closeEndGame.start(20);
        const engine::GameState& state = window->model().table.state();
        int moves = 0;
        for (; !engine::AllFoundationsComplete(state) && moves < 1000; ++moves) {
            window->action("Hint1")->trigger();
            if (moves == 0) QTRY_VERIFY_WITH_TIMEOUT(shownMove(*window), kSearchWait);
            QVERIFY2(shownMove(*window), qPrintable(QString("hint %1 waited for a search").arg(moves + 1)));
            const engine::GameState before = state;
            play(*window, *shownMove(*window));
            QVERIFY2(engine::CardsDiffer(before, state), qPrintable(QString("move %1 refused").arg(moves + 1)));
        }
        QVERIFY(engine::AllFoundationsComplete(state));
        QTRY_VERIFY(endGameShown);
        QVERIFY(moves > 50);
    }

    // The game is lost after the Six goes home: the hint counts the Undos back to the last
    // position that could be won, or says there is none.
    void aLostGameTellsHowManyUndosLeadBack_data() {
        QTest::addColumn<bool>("lostFromTheStart");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("message");
        QTest::newRow("one Undo") << false << QStringList{"6H>f"}
                                  << QString::fromStdString(game::hint_messages::winnableUndosBack(1));
        QTest::newRow("two Undos") << false << QStringList{"6H>f", "6S>7H"}
                                   << QString::fromStdString(game::hint_messages::winnableUndosBack(2));
        QTest::newRow("lost since the deal")
            << true << QStringList{"6S>7H"} << QString(game::hint_messages::kLostSinceTheDeal);
        QTest::newRow("a lost deal") << true << QStringList{} << QString(game::hint_messages::kDealLost);
    }
    void aLostGameTellsHowManyUndosLeadBack() {
        QFETCH(bool, lostFromTheStart);
        QFETCH(QStringList, moves);
        QFETCH(QString, message);
        auto window = shownWindow();
        QVERIFY(window);
        const auto& state = window->model().table.state();
        layOutTheSixOfHeartsTrap(engine::TableTestAccess::state(window->model().table), lostFromTheStart);
        for (const QString& move : moves) {
            if (move == "6H>f") {
                click(*window, 1, 0);
                click(*window, engine::kFirstFoundationColumn + 2, state.BaseRow);
            } else {
                click(*window, 4, 0);
                click(*window, 3, 6);
            }
        }
        QCOMPARE(window->model().table.history().size(), std::size_t(moves.size()));
        platform::MessageRecorder recorder;
        window->action("Hint1")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.messages().empty(), kSearchWait);
        QCOMPARE(fixture::shownMessages(recorder), QStringList{"Hint: " + message});
        QVERIFY(!window->table()->hintFrame());
    }

    // Off at the start, and then not in the status bar at all. On, it follows every move and
    // Undo; the position Undo goes back to was answered before and shows its verdict at once.
    void theVerdictPanelFollowsThePositionOnlyWhenAskedFor() {
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(!window->action("ShowWinnable1")->isChecked());
        QVERIFY(!verdictPanel(*window));
        // The bar lays itself out again once the events of the change are handled.
        auto bar = [&window] {
            QCoreApplication::processEvents();
            return window->statusBar()->grab().toImage();
        };
        const QImage barAsItWas = bar();
        window->action("ShowWinnable1")->trigger();
        QVERIFY(verdictPanel(*window) && verdictPanel(*window)->isVisible());
        QVERIFY(bar() != barAsItWas);
        window->action("ShowWinnable1")->trigger();
        QVERIFY(!verdictPanel(*window));
        QCOMPARE(bar(), barAsItWas);

        layOutTheSixOfHeartsTrap(engine::TableTestAccess::state(window->model().table), false);
        window->action("ShowWinnable1")->trigger();
        QVERIFY(window->action("ShowWinnable1")->isChecked());
        QLabel* panel = verdictPanel(*window);
        QVERIFY(panel && panel->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(panel->text(), QString(game::hint_messages::kWinnable), kSearchWait);
        click(*window, 1, 0);
        click(*window, engine::kFirstFoundationColumn + 2, window->model().table.state().BaseRow);
        QTRY_COMPARE_WITH_TIMEOUT(panel->text(), QString(game::hint_messages::kNotWinnable), kSearchWait);
        window->action("Undo1")->trigger();
        QCOMPARE(panel->text(), QString(game::hint_messages::kWinnable));
        QCOMPARE(fixture::textsNotShownWhole(*window->statusBar()).join("; "), QString());
    }

    // Quatro's hints win a winnable deal, each in words on the bar, which Quatro shows only
    // while the help has something on it; the panel says the deal can be won.
    void aQuatroPlayerWinsByFollowingTheHints() {
        auto window = shownWindow();
        QVERIFY(window);
        dealQuatro(*window, solver::Verdict::Winnable);
        QVERIFY(window->statusBar()->isHidden());
        window->action("ShowWinnable1")->trigger();
        QVERIFY(window->statusBar()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(verdictPanel(*window)->text(), QString(game::hint_messages::kWinnable), kSearchWait);
        window->action("ShowWinnable1")->trigger();
        QVERIFY(window->statusBar()->isHidden());
        QTimer closeEndGame;
        bool endGameShown = false;
        connect(&closeEndGame, &QTimer::timeout, [&endGameShown] {
            if (auto* screen = qobject_cast<game::EndGame*>(QApplication::activeModalWidget())) {
                endGameShown = true;
                screen->accept();
            }
        });
        closeEndGame.start(20);
        const engine::GameState& state = window->model().table.state();
        int moves = 0;
        for (; state.QuatroOver == 0 && moves < 200; ++moves) {
            window->action("Hint1")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(shownMove(*window), kSearchWait);
            QVERIFY(window->statusBar()->isVisible());
            QVERIFY(window->statusBar()->currentMessage().startsWith("P") ||
                    window->statusBar()->currentMessage().startsWith("T"));
            QCOMPARE(window->table()->accessibleDescription(), window->statusBar()->currentMessage());
            QVERIFY(window->table()->hintFrame());
            const engine::GameState before = state;
            play(*window, *shownMove(*window));
            QVERIFY2(engine::CardsDiffer(before, state), qPrintable(QString("move %1 refused").arg(moves + 1)));
        }
        QCOMPARE(int(state.QuatroOver), 1);
        QTRY_VERIFY(endGameShown);
        QVERIFY(moves > 16);
        QVERIFY(window->statusBar()->isHidden());
    }

    // At the keys, H asks; the mark goes to the cell the hint names, whose words a screen reader
    // hears, and Return places the card there.
    void aKeyboardPlayerHearsAndPlaysTheQuatroHint() {
        auto window = shownWindow();
        QVERIFY(window);
        dealQuatro(*window, solver::Verdict::Winnable);
        QTest::keyClick(window->table(), Qt::Key_Right);
        QTest::keyClick(window->table(), Qt::Key_H);
        QTRY_VERIFY_WITH_TIMEOUT(shownMove(*window), kSearchWait);
        const auto move = std::get<solver::quatro::Move>(*shownMove(*window));
        QCOMPARE(int(move.kind), int(solver::quatro::MoveKind::Place));
        const auto cell = solver::quatro::SlotOf(move.first);
        QCOMPARE(window->table()->keyboardSlot().column, cell.column);
        QCOMPARE(window->table()->keyboardSlot().row, cell.row);
        const engine::CardCode inHand = engine::CurrentCard(window->model().table.state());
        QCOMPARE(window->table()->accessibleDescription(),
                 QString::fromStdString(game::HintWords(window->model().table.state(), move)));
        QVERIFY(window->table()->accessibleDescription().contains(QString::fromStdString(engine::CardName(inHand))));
        QTest::keyClick(window->table(), Qt::Key_Return);
        QCOMPARE(engine::GridCell(window->model().table.state(), move.first.column, move.first.row), inHand);
    }

    // A placement that loses a winnable Quatro game: the hint counts one Undo back to it.
    void aLostQuatroGameTellsTheWayBack() {
        auto window = shownWindow();
        QVERIFY(window);
        const std::uint32_t number = dealQuatro(*window, solver::Verdict::Winnable);
        engine::Table& table = window->model().table;
        // Along the winning line, the first position where a placement loses.
        const auto line = solver::quatro::Solve(solver::quatro::NumberedDeal(number).position()).line;
        std::optional<solver::quatro::Move> losing;
        for (const auto& move : line) {
            const auto position = solver::quatro::PositionOf(table.state());
            for (const auto& tried : solver::quatro::LegalMoves(position)) {
                auto after = position;
                solver::quatro::Apply(after, tried);
                if (tried.kind == solver::quatro::MoveKind::Place &&
                    solver::quatro::Solve(after).verdict == solver::Verdict::NotWinnable) {
                    losing = tried;
                    break;
                }
            }
            if (losing) break;
            play(*window, move);
        }
        QVERIFY(losing);
        const std::size_t stepsBefore = table.history().size();
        play(*window, *losing);
        QCOMPARE(table.history().size(), stepsBefore + 1);
        platform::MessageRecorder recorder;
        window->action("Hint1")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.messages().empty(), kSearchWait);
        QCOMPARE(fixture::shownMessages(recorder),
                 QStringList{"Hint: " + QString::fromStdString(game::hint_messages::winnableUndosBack(1))});
    }

    // Either kind of help takes a game out of the high-score list; a game played without it
    // stays in.
    void helpTakesTheGameOutOfTheHighScoreList_data() {
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("eligible");
        QTest::newRow("a hint") << "hint" << 0;
        QTest::newRow("the verdict shown") << "verdict" << 0;
        QTest::newRow("no help") << "none" << 1;
    }
    void helpTakesTheGameOutOfTheHighScoreList() {
        QFETCH(QString, help);
        QFETCH(int, eligible);
        auto window = shownWindow();
        QVERIFY(window);
        const auto& state = window->model().table.state();
        QCOMPARE(int(state.HighScoreEligible), 1);
        if (help == "hint") {
            window->action("Hint1")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(shownMove(*window), kSearchWait);
        } else if (help == "verdict") {
            window->action("ShowWinnable1")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(verdictPanel(*window)->text() == game::hint_messages::kWinnable, kSearchWait);
        }
        click(*window, engine::kStockColumn, state.BaseRow);
        QCOMPARE(window->model().table.history().size(), std::size_t{1});
        QCOMPARE(int(state.HighScoreEligible), eligible);
    }
};

int runHintTests(int argc, char** argv) {
    HintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hint_test.moc"
