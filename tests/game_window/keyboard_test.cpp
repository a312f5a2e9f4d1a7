// The table played from the keyboard in the real window: the mark a mouse player never sees,
// keys that play as card select whatever the mouse's input, and Quatro by keys.
#include <QAccessible>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "game/engine/engine.h"
#include "game/engine/quatro.h"
#include "game/side_screens/end_game.h"
#include "game/window/main_window.h"
#include "game/window/table_view.h"
#include "tests/game_window/shown_game.h"
#include "tests/support/card_notation.h"
#include "tests/support/current_folder.h"
#include "tests/support/table_test_access.h"
#include "tests/windows/test_classes.h"

using cardnotation::card;
using game::MainWindow;

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    std::optional<fixture::CurrentFolder> current_;

    QString file(const QString& name) const { return folder_->filePath(name); }

    // The known deal at Hard: the Two of spades tops pile 3 and the Three of hearts pile 5.
    std::unique_ptr<MainWindow> shownWindow(engine::InputMode input) {
        engine::SettingsRecord record;
        record.setOptionDefaults(0x104020);
        record.setCardSetName("harrow.vxc");
        record.setDragAndDrop(input);
        shown::writeSettings(file("Vadi.ini"), record);
        auto window = std::make_unique<MainWindow>(shown::environment());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        window->table()->setFocus();
        return window;
    }
    static void keys(MainWindow& window, std::initializer_list<Qt::Key> pressed) {
        for (const Qt::Key key : pressed) QTest::keyClick(window.table(), key);
    }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        current_.emplace(folder_->path().toStdString());
        shown::writeCardSet(file("harrow.vxc"));
    }
    void cleanup() {
        current_.reset();
        folder_.reset();
    }

    // A mouse player's table is the same to the pixel once a press has put the mark away.
    void theMarkShowsFromTheFirstArrowUntilTheNextPress() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        game::TableView& table = *window->table();
        const QImage untouched = table.grab().toImage();
        QVERIFY(!table.keyboardMarkShown());
        // Before the mark shows, the table takes no key.
        keys(*window, {Qt::Key_Space, Qt::Key_Tab, Qt::Key_F, Qt::Key_Escape});
        QVERIFY(!table.keyboardMarkShown());
        QVERIFY(!window->table()->pickShown());
        QCOMPARE(window->model().table.state().WasteTop, -1);
        QCOMPARE(table.grab().toImage(), untouched);

        keys(*window, {Qt::Key_Right});
        QVERIFY(table.keyboardMarkShown());
        QCOMPARE(table.keyboardSlot().column, 0);  // the first arrow only shows the mark
        QVERIFY(table.grab().toImage() != untouched);
        keys(*window, {Qt::Key_Right, Qt::Key_Down});
        QCOMPARE(table.keyboardSlot().column, engine::kWasteColumn);
        QCOMPARE(table.keyboardSlot().row, window->model().table.state().BaseRow);

        // A right press on the cloth between the waste and the foundations changes nothing else.
        const QPoint cloth = table.slotRect(2, window->model().table.state().BaseRow).center();
        QTest::mouseClick(&table, Qt::RightButton, {}, cloth);
        QVERIFY(!table.keyboardMarkShown());
        QCOMPARE(table.grab().toImage(), untouched);
    }

    // One Escape out of a menu opened by its letter gives the keys back to the table at once:
    // the next arrow moves the mark, and no menu opens.
    void oneEscapeOutOfAMenuGivesTheKeysBackToTheTable() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->table(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(window->table()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(window->table()->keyboardMarkShown());
    }

    // A game won by keys ends at the banner, which Return closes; the ring goes with the game,
    // and the keys deal the next one.
    void aKeyboardWinIsClosedAndPlayedOnByKeys() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        engine::TableTestAccess::layOutOneMoveFromWinning(window->model().table);
        auto& state = engine::TableTestAccess::state(window->model().table);
        state.HighScoreEligible = 0;
        window->table()->update();
        bool closedByReturn = false;
        QTimer::singleShot(0, [&] {
            if (auto* banner = qobject_cast<game::EndGame*>(QApplication::activeModalWidget())) {
                QTest::keyClick(banner, Qt::Key_Return);
                closedByReturn = !banner->isVisible();
            }
        });
        keys(*window, {Qt::Key_Right, Qt::Key_F});
        QVERIFY(engine::AllFoundationsComplete(window->model().table.state()));
        QVERIFY(closedByReturn);
        QVERIFY(!window->table()->keyboardMarkShown());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_VERIFY(window->table()->hasFocus());
        QTest::keyClick(window->table(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
        QTRY_VERIFY(!engine::AllFoundationsComplete(window->model().table.state()));
        QCOMPARE(window->model().table.state().StockCount, 24);
    }

    // On a run, the ring holds every card the keys would move with the one it stands on.
    void theRingOnARunHoldsTheWholeRun() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        auto& state = engine::TableTestAccess::state(window->model().table);
        std::fill(std::begin(state.Tableau[2]), std::end(state.Tableau[2]), engine::kNoCard);
        const char* run[] = {"KS", "QH", "JS"};
        for (int row = 0; row < 3; ++row) state.Tableau[2][row] = cardnotation::card(run[row]);
        window->table()->update();
        keys(*window, {Qt::Key_Right, Qt::Key_3});
        for (int up = 0; up < 5 && window->table()->keyboardSlot().row > 0; ++up) keys(*window, {Qt::Key_Up});
        QCOMPARE(window->table()->keyboardSlot().column, 2);
        QCOMPARE(window->table()->keyboardSlot().row, 0);
        const QImage shown = window->table()->grab().toImage();
        const QRect last = window->table()->slotRect(2, 2);
        int ringPixels = 0;
        for (int y = last.bottom() - 30; y < last.bottom(); ++y) {
            ringPixels += (shown.pixel(last.left() - 2, y) & 0xFFFFFF) == 0xFFD600;
        }
        QVERIFY2(ringPixels > 20, qPrintable(QString("%1 ring pixels beside the run's last card").arg(ringPixels)));
    }

    void keysPlayAsCardSelectWhateverTheMousesInput_data() {
        QTest::addColumn<int>("input");
        QTest::newRow("card select") << int(engine::InputMode::CardSelect);
        QTest::newRow("drag and drop") << int(engine::InputMode::DragAndDrop);
    }
    void keysPlayAsCardSelectWhateverTheMousesInput() {
        QFETCH(int, input);
        auto window = shownWindow(engine::InputMode(input));
        QVERIFY(window);
        const engine::GameState& state = window->model().table.state();
        QCOMPARE(state.Tableau[2][2], card("2S"));
        QCOMPARE(state.Tableau[4][4], card("3H"));

        keys(*window, {Qt::Key_3, Qt::Key_Space});
        QVERIFY(window->table()->pickShown());
        keys(*window, {Qt::Key_Escape});
        QVERIFY(!window->table()->pickShown());
        keys(*window, {Qt::Key_Space, Qt::Key_5, Qt::Key_Return});
        QCOMPARE(state.Tableau[4][5], card("2S"));
        QVERIFY(window->model().table.canUndo());

        const int waste = state.WasteTop;
        keys(*window, {Qt::Key_Tab});
        QCOMPARE(state.WasteTop, waste + 3);
        QVERIFY(window->table()->hasFocus());
        QCOMPARE(int(window->model().settings.DragAndDrop()), input);
    }

    // Every place and card has its object; the keyboard's card is the focused one, named and
    // placed as a player says it.
    void aScreenReaderFindsThePlacesAndTheFocusedCard() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->table());
        QVERIFY(table);
        QCOMPARE(table->childCount(), engine::kPileCount + 2 + engine::kFoundationCount);
        QAccessibleInterface* pile5 = table->child(4);
        QCOMPARE(pile5->text(QAccessible::Name), QString("tableau 5, 5 cards"));
        QCOMPARE(pile5->childCount(), 5);
        QCOMPARE(pile5->child(4)->text(QAccessible::Name), QString("Three of hearts"));
        QCOMPARE(pile5->child(0)->text(QAccessible::Name), QString("face down"));
        QVERIFY(!table->focusChild());

        keys(*window, {Qt::Key_5, Qt::Key_Space});
        QAccessibleInterface* focused = table->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused, pile5->child(4));
        QCOMPARE(focused->text(QAccessible::Description), QString("tableau 5, card 5 of 5, picked"));
        QVERIFY(focused->state().focused);
        QVERIFY(focused->state().selected);
        QCOMPARE(focused->parent(), pile5);
        QCOMPARE(table->indexOfChild(pile5), 4);
        QCOMPARE(focused->rect().center(), window->table()->mapToGlobal(window->table()->slotRect(4, 4).center()));
    }

    // Each status value is read with its caption's words.
    void theStatusValuesReadWithTheirCaptions() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        QStringList described;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            const QString description = read->text(QAccessible::Description);
            if (!description.isEmpty()) described << read->text(QAccessible::Name) + ", " + description;
        }
        QVERIFY2(described.contains("0, Score"), qPrintable(described.join("; ")));
        QVERIFY2(described.contains("0, Time"), qPrintable(described.join("; ")));
    }

    // The card in hand goes to the cell the arrows reach, as a click there places it.
    void quatroIsPlayedByKeysToo() {
        auto window = shownWindow(engine::InputMode::CardSelect);
        QVERIFY(window);
        window->action("Quatro1")->trigger();
        const engine::GameState& state = window->model().table.state();
        game::TableView& table = *window->table();
        keys(*window, {Qt::Key_Up});
        const engine::CardCode inHand = engine::CurrentCard(state);
        std::optional<engine::TableSlot> target;
        for (int row = 0; row < engine::kQuatroGridSize && !target; ++row) {
            for (int column = 0; column < engine::kQuatroGridSize && !target; ++column) {
                if (engine::MayPlaceAt(inHand, column, row)) target = engine::TableSlot{column, row};
            }
        }
        QVERIFY(target);
        while (table.keyboardSlot().column > engine::kGridFirstColumn + target->column) keys(*window, {Qt::Key_Left});
        while (table.keyboardSlot().column < engine::kGridFirstColumn + target->column) keys(*window, {Qt::Key_Right});
        while (table.keyboardSlot().row > target->row) keys(*window, {Qt::Key_Up});
        while (table.keyboardSlot().row < target->row) keys(*window, {Qt::Key_Down});
        keys(*window, {Qt::Key_Space});
        QCOMPARE(engine::GridCell(state, target->column, target->row), inHand);
    }
};

int runKeyboardTests(int argc, char** argv) {
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
