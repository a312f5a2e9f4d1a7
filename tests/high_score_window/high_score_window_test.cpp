/*
 * Works the high score window with mouse and key events and checks its layout, its name boxes and
 * the file it writes. A result is first ranked in the table, which gives its row; showNameEntry()
 * then opens that row's box, and Enter stores the name, writes the file and hides the boxes. The
 * window works on the test's own table, so a result ranked after the window was built still shows
 * in its labels. Rows count from 0 in calls but from 1 in widget names: nameEdit(1) is NameEdit2.
 */
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "game/files/high_score_table.h"
#include "game/side_screens/high_score_window.h"
#include "platform/message.h"
#include "tests/windows/test_classes.h"

using game::HighScore;
using game::HighScoreTable;

namespace {

// Stops the whole run with the missing name instead of returning null, so callers can use the
// result unchecked.
QLabel* label(const HighScore& window, const QString& name) {
    auto* found = window.findChild<QLabel*>(name);
    if (!found) qFatal("no label %s", qPrintable(name));
    return found;
}

// A file that cannot be opened gives an empty text, which fails the callers' comparisons. Without
// text mode the line ends come back as they are on disk, so the tests can expect "\r\n".
QString fileText(const QTemporaryDir& folder) {
    QFile file(folder.filePath("Highscore.ini"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The names come in row order, so a test can compare the whole list.
QStringList visibleBoxes(const HighScore& window) {
    QStringList names;
    for (int row = 0; row < HighScoreTable::kRows; ++row) {
        // Asks whether the box would show if the window did, so the answer also holds while the
        // window itself is hidden.
        if (window.nameEdit(row)->isVisibleTo(&window)) names << window.nameEdit(row)->objectName();
    }
    return names;
}

// Through the window system, so the click reaches whichever widget lies at the point.
void clickAt(HighScore& window, QPoint where) {
    // The native window exists only once the window has been shown, so a test has to show it
    // before it clicks.
    QVERIFY(window.windowHandle());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, where);
}

}  // namespace

// One folder serves all the tests, so init() removes the score file and puts the default table
// back before each of them. The windows are locals of the tests and are gone before the next table
// is set.
class HighScoreWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        QFile::remove(folder_.filePath("Highscore.ini"));
        table_ = HighScoreTable::defaults();
    }

    void isABorderlessPictureWithTheRowsAtTheirPlaces() {
        HighScore window(table_, start());
        QCOMPARE(window.size(), QSize(351, 451));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(label(window, "Image1")->geometry(), QRect(0, 0, 351, 451));
        // The picture is as large as its label, so it is drawn pixel for pixel without scaling.
        QCOMPARE(label(window, "Image1")->pixmap().size(), QSize(351, 451));

        struct Place {
            const char* name;
            int left;  // -1: right-aligned, `right` counts
            int right;
            int top;
            const char* text;
        };
        // The tops are given one by one because the rows are not quite evenly spaced: 38 pixels a
        // row from 66 gives 180 for row 4 and 408 for row 10, but 294 for row 7, which lies at
        // 293.
        const Place places[] = {
            {"Rank1", 56, -1, 66, "1."},    {"Rank10", 50, -1, 408, "10."},       {"Name1", 88, -1, 66, "VEXA"},
            {"Name7", 88, -1, 293, "VEXA"}, {"TimeCaption4", 205, -1, 180, "T:"}, {"ScoreCaption9", 255, -1, 369, "S:"},
        };
        for (const Place& p : places) {
            QLabel* l = label(window, p.name);
            QCOMPARE(l->text(), QString(p.text));
            QCOMPARE(l->y(), p.top);
            if (p.left >= 0) {
                QCOMPARE(l->x(), p.left);
                QVERIFY(l->alignment() & Qt::AlignLeft);
            } else {
                QCOMPARE(l->geometry().right() + 1, p.right);
                QVERIFY(l->alignment() & Qt::AlignRight);
            }
        }
        QVERIFY(label(window, "Rank3")->font().bold());
    }

    // Whatever the file holds, each value is drawn inside its own box: six characters whole
    // and clear of the captions, anything longer cut at the box.
    void everyValueStaysInItsOwnBoxClearOfTheCaptions_data() {
        // The test below runs once for each row added here and fetches its value by this column's
        // name.
        QTest::addColumn<QString>("value");
        QTest::newRow("three digits") << "613";
        QTest::newRow("negative") << "-100";
        QTest::newRow("not a number") << "none";
        // The longest value that still has to fit whole, sign included.
        QTest::newRow("six characters") << "-99999";
        QTest::newRow("ten thousand characters") << QString(10000, 'W');
    }
    void everyValueStaysInItsOwnBoxClearOfTheCaptions() {
        QFETCH(QString, value);
        // Two tables that differ only in their values: one empty, one with the same text on every
        // line, names included. Whatever differs between the two windows' pictures was therefore
        // drawn by a value.
        std::vector<std::string> emptyValues(HighScoreTable::kLines), filled(HighScoreTable::kLines);
        for (int line = 0; line < HighScoreTable::kLines; ++line) filled[line] = value.toStdString();
        auto emptyTable = HighScoreTable::fromLines(emptyValues);
        auto filledTable = HighScoreTable::fromLines(filled);
        HighScore before(emptyTable, start());
        HighScore after(filledTable, start());
        // Grabbing renders the window without showing it. The loops below use label coordinates as
        // image pixels, which needs a device pixel ratio of 1.
        const QImage blank = before.grab().toImage();
        const QImage shown = after.grab().toImage();
        for (int row = 1; row <= HighScoreTable::kRows; ++row) {
            const QString n = QString::number(row);
            const QRect boxes[] = {label(after, "Name" + n)->geometry(), label(after, "Time" + n)->geometry(),
                                   label(after, "score" + n)->geometry()};
            for (const char* caption : {"Rank", "TimeCaption", "ScoreCaption"}) {
                const QRect box = label(after, caption + n)->geometry();
                // The boxes themselves must not touch the captions; the pixel check below then
                // shows that the text keeps to the boxes.
                for (const QRect& value : boxes) QVERIFY2(!box.intersects(value), qPrintable(caption + n));
            }
            int drawn = 0;
            // Looks across the full width and four pixels above and below the boxes, so text that
            // spills over any side is found.
            for (int y = boxes[0].top() - 4; y <= boxes[0].bottom() + 4; ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    if (shown.pixel(x, y) == blank.pixel(x, y)) continue;
                    ++drawn;
                    const bool inABox = std::any_of(std::begin(boxes), std::end(boxes),
                                                    [&](const QRect& box) { return box.contains(x, y); });
                    QVERIFY2(inABox, qPrintable(QString("row %1 drawn at %2, %3").arg(row).arg(x).arg(y)));
                }
            }
            // Without this a value that was not drawn at all would pass, as no pixel would lie
            // outside a box.
            QVERIFY(drawn > 0);
        }
        // Up to six characters must fit uncut, measured in the label's own font; the ten thousand
        // letters are exempt, since they are meant to be cut.
        if (value.size() <= 6) {
            for (const char* name : {"Time10", "score10"}) {
                QLabel* box = label(after, name);
                QVERIFY2(QFontMetrics(box->font()).horizontalAdvance(value) <= box->width(), name);
            }
        }
    }

    void theNameBoxesAreHiddenFixedPitchColouredAndTakeFifteenCharacters() {
        HighScore window(table_, start());
        // One colour per row, in three groups: rows 1 and 2, rows 3 to 5, rows 6 to 10.
        const QColor colours[] = {{125, 169, 196}, {125, 169, 196}, {145, 182, 204}, {145, 182, 204}, {145, 182, 204},
                                  {186, 140, 135}, {186, 140, 135}, {186, 140, 135}, {186, 140, 135}, {186, 140, 135}};
        // Listed because the boxes keep no fixed distance from the labels: row 1 has its box at 64
        // and its label at 66, row 10 at 405 and 408.
        const int tops[] = {64, 102, 140, 177, 216, 254, 291, 329, 368, 405};
        for (int row = 0; row < HighScoreTable::kRows; ++row) {
            QLineEdit* box = window.nameEdit(row);
            QCOMPARE(box->objectName(), QString("NameEdit%1").arg(row + 1));
            QCOMPARE(box->geometry(), QRect(88, tops[row], 110, 18));
            QCOMPARE(box->palette().color(QPalette::Base), colours[row]);
            const QFontMetrics metrics(box->font());
            // Ten narrow letters are as wide as ten broad ones only in a fixed-pitch font.
            QCOMPARE(metrics.horizontalAdvance("iiiiiiiiii"), metrics.horizontalAdvance("MMMMMMMMMM"));
            // The limit is 110 - 8 = 102 pixels: letters 6 pixels wide need 90 and fit, letters 7
            // pixels wide need 105 and do not.
            QVERIFY(metrics.horizontalAdvance(QString(15, 'M')) < box->width() - 8);  // no scrolling
            QVERIFY(!box->isVisibleTo(&window));
        }
        QLineEdit* box = window.nameEdit(3);
        // Twenty letters are typed and the last five, P to T, are refused. The keys go straight to
        // the box, so it need not be visible.
        QTest::keyClicks(box, "ABCDEFGHIJKLMNOPQRST");
        QCOMPARE(box->text(), QString("ABCDEFGHIJKLMNO"));
    }

    void theListIsModalCentredAndAClickOnThePictureClosesIt() {
        HighScore window(table_, start());
        bool modal = false;
        QPoint centre;
        // showList() returns only when the list is closed, so the checks are queued first and run
        // inside its event loop. The click at the end closes the list and lets the test go on.
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == &window;
            centre = window.frameGeometry().center();
            clickAt(window, QPoint(20, 20));
        });
        window.showList();
        QVERIFY(modal);
        QVERIFY(!window.isVisible());
        // The window's sides are odd, 351 and 451, so its centre is rounded; two pixels in all are
        // allowed for that.
        QVERIFY((centre - window.screen()->geometry().center()).manhattanLength() <= 2);
    }

    void clicksOnTheRowTextsCloseItButEscapeDoesNot() {
        HighScore window(table_, start());
        // The points fall on the time of row 1, the score of row 10, the rank of row 3 and the
        // name of row 7. The name of row 1 is left out, as a click there opens its box instead.
        for (const QPoint where : {QPoint(210, 70), QPoint(280, 410), QPoint(60, 145), QPoint(100, 300)}) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Escape normally rejects a dialog. It is pressed before the click, so the same
            // showing proves that the window stays open for the key and closes for the mouse.
            QTest::keyClick(&window, Qt::Key_Escape);
            QVERIFY(window.isVisible());
            clickAt(window, where);
            QVERIFY2(!window.isVisible(), qPrintable(QString("click at %1,%2").arg(where.x()).arg(where.y())));
        }
    }

    void nameEntryFocusesTheNewRowAndEnterStoresTheNameAndWritesTheFile() {
        HighScore window(table_, start());
        // The score comes first, then the time. 320 goes between the default scores 350 and 300,
        // so its row is 1, and the rows from there on move down by one.
        QCOMPARE(table_.RankGameResult("320", "95"), 1);
        window.showNameEntry(1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Name entry is not modal: showNameEntry() returns at once, and the test can type without
        // a queued callback.
        QVERIFY(!window.isModal());
        QCOMPARE(QApplication::focusWidget(), window.nameEdit(1));
        QCOMPARE(visibleBoxes(window), QStringList{"NameEdit2"});
        QCOMPARE(label(window, "score2")->text(), QString("320"));
        QCOMPARE(label(window, "Time2")->text(), QString("95"));
        // The row keeps this name until Enter; the typed text lives only in the box.
        QCOMPARE(label(window, "Name2")->text(), QString("VEXA"));
        QCOMPARE(label(window, "score10")->text(), QString("30"));
        QVERIFY(!QFile::exists(folder_.filePath("Highscore.ini")));

        QTest::keyClicks(QApplication::focusWidget(), "Ann");
        // Neither ranking nor typing touches the disk; only Enter writes.
        QVERIFY(!QFile::exists(folder_.filePath("Highscore.ini")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QVERIFY(window.isVisible());
        QVERIFY(visibleBoxes(window).isEmpty());
        QCOMPARE(label(window, "Name2")->text(), QString("Ann"));
        // The names open the file, one to a line. The scores stand together further on, with 320
        // between its neighbours.
        QVERIFY(fileText(folder_).startsWith("VEXA\r\nAnn\r\nVEXA\r\n"));
        QVERIFY(fileText(folder_).contains("\r\n350\r\n320\r\n300\r\n"));
    }

    // An empty box is taken at its word: the name becomes empty and the file begins with a blank
    // line, while the other rows keep theirs. 400 beats the default best of 350, hence row 0.
    void enterInAnEmptyBoxStoresAnEmptyName() {
        HighScore window(table_, start());
        QCOMPARE(table_.RankGameResult("400", "1"), 0);
        window.showNameEntry(0);
        QTest::keyClick(window.nameEdit(0), Qt::Key_Return);
        QCOMPARE(label(window, "Name1")->text(), QString());
        QVERIFY(fileText(folder_).startsWith("\r\nVEXA\r\n"));
    }

    void enterStoresOnlyTheBoxOfTheLatestResultAndHidesEveryBox() {
        HighScore window(table_, start());
        QCOMPARE(table_.RankGameResult("200", "5"), 3);
        window.showNameEntry(3);
        QTest::keyClicks(window.nameEdit(3), "first");
        // 320 enters at row 1 and pushes the 200 from row 3 to row 4. The open boxes do not move
        // along, so NameEdit4 now lies on a row that is no longer the 200's.
        QCOMPARE(table_.RankGameResult("320", "95"), 1);
        window.showNameEntry(1);
        QCOMPARE(label(window, "score5")->text(), QString("200"));
        QCOMPARE(visibleBoxes(window), (QStringList{"NameEdit2", "NameEdit4"}));
        QTest::keyClicks(window.nameEdit(1), "second");

        // Enter is pressed in the older box, yet the text of row 1, the latest result, is stored.
        // "first" is dropped, and the 200 in row 4 keeps the name VEXA.
        QTest::keyClick(window.nameEdit(3), Qt::Key_Return);
        QVERIFY(visibleBoxes(window).isEmpty());
        QCOMPARE(table_.name(1), std::string("second"));
        QCOMPARE(table_.name(4), std::string("VEXA"));
        QVERIFY(fileText(folder_).startsWith("VEXA\r\nsecond\r\nVEXA\r\nVEXA\r\nVEXA\r\n"));
    }

    void aClickOnTheFirstNameOpensItsBoxWithoutFocusAndEnterRenamesRankOne() {
        HighScore window(table_, start());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Inside the first name's label, whose corner is at 88, 66. No result has been ranked, so
        // this renames the entry that already holds rank one.
        clickAt(window, QPoint(95, 72));
        QVERIFY(window.isVisible());
        QCOMPARE(visibleBoxes(window), QStringList{"NameEdit1"});
        QVERIFY(!window.nameEdit(0)->hasFocus());

        // The box has no focus, so the keys are sent to it directly instead of to the focus
        // widget.
        QTest::keyClicks(window.nameEdit(0), "Champion");
        QTest::keyClick(window.nameEdit(0), Qt::Key_Return);
        QCOMPARE(label(window, "Name1")->text(), QString("Champion"));
        QVERIFY(fileText(folder_).startsWith("Champion\r\nVEXA\r\n"));
    }

    void closingBeforeEnterKeepsTheBoxOpenForTheNextShowingAndWritesNothing() {
        HighScore window(table_, start());
        QCOMPARE(table_.RankGameResult("320", "95"), 1);
        window.showNameEntry(1);
        QTest::keyClicks(window.nameEdit(1), "later");
        // A click on the picture hides the window but leaves the box open with its text, and
        // nothing is stored.
        clickAt(window, QPoint(20, 20));
        QVERIFY(!window.isVisible());
        QVERIFY(!QFile::exists(folder_.filePath("Highscore.ini")));

        // Queued because showList() blocks this time. Enter stores the text typed in the earlier
        // showing, and the click then ends the modal loop.
        QTimer::singleShot(0, [&] {
            QCOMPARE(visibleBoxes(window), QStringList{"NameEdit2"});
            QTest::keyClick(window.nameEdit(1), Qt::Key_Return);
            clickAt(window, QPoint(20, 20));
        });
        window.showList();
        QCOMPARE(table_.name(1), std::string("later"));
        QVERIFY(fileText(folder_).startsWith("VEXA\r\nlater\r\n"));
    }

    void theListRequestedDuringNameEntryOnlyRaisesTheWindow() {
        HighScore window(table_, start());
        QCOMPARE(table_.RankGameResult("320", "95"), 1);
        window.showNameEntry(1);
        QTimer unblock;  // ends a modal showing, should one wrongly start
        unblock.setSingleShot(true);
        connect(&unblock, &QTimer::timeout, &window, &HighScore::reject);
        unblock.start(0);
        // With name entry open this returns at once, so no event loop runs and the timer does not
        // fire before the checks. A modal showing would be rejected by the timer and leave the
        // window hidden, which the next check catches.
        window.showList();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QCOMPARE(visibleBoxes(window), QStringList{"NameEdit2"});
    }

    void aSecondGameInTheFolderKeepsAndShowsTheFirstGamesEntry() {
        // A second table and window on the same folder play the part of another running game.
        HighScoreTable otherTable = HighScoreTable::defaults();
        HighScore other(otherTable, start());
        HighScore window(table_, start());
        QCOMPARE(otherTable.RankGameResult("684", "100"), 0);
        // Both results take row 0, since each table knows only its own: 684 and 500 both beat 350.
        QCOMPARE(table_.RankGameResult("500", "50"), 0);
        other.showNameEntry(0);
        QTest::keyClicks(other.nameEdit(0), "ALICE");
        QTest::keyClick(other.nameEdit(0), Qt::Key_Return);

        window.showNameEntry(0);
        QTest::keyClicks(window.nameEdit(0), "BOB");
        // Storing has to take in the entry the other game wrote meanwhile: 684 stays above 500, so
        // BOB moves from row 0 to row 1 and both names remain in the file.
        QTest::keyClick(window.nameEdit(0), Qt::Key_Return);
        QCOMPARE(label(window, "Name1")->text(), QString("ALICE"));
        QCOMPARE(label(window, "Name2")->text(), QString("BOB"));
        QCOMPARE(label(window, "score2")->text(), QString("500"));
        QVERIFY(fileText(folder_).startsWith("ALICE\r\nBOB\r\nVEXA\r\n"));
    }

    void aFailedWriteIsShownAndTheLabelsKeepTheNewName() {
        // The folder "gone" is never created, so the file cannot be created in it.
        HighScore window(table_, game::StartupFolder(folder_.filePath("gone").toStdString()));
        QCOMPARE(table_.RankGameResult("320", "95"), 1);
        window.showNameEntry(1);
        QTest::keyClicks(window.nameEdit(1), "Ann");
        // In place before Enter, so it catches the message of the failed write.
        platform::MessageRecorder messages;
        QTest::keyClick(window.nameEdit(1), Qt::Key_Return);
        QCOMPARE(messages.messages().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(messages.messages()[0].text),
                 "Cannot create file " + folder_.filePath("gone/Highscore.ini"));
        QCOMPARE(label(window, "Name2")->text(), QString("Ann"));
    }

private:
    game::StartupFolder start() const { return game::StartupFolder(folder_.path().toStdString()); }

    QTemporaryDir folder_;
    // Windows work on this very object, so it has to outlive each window built on it.
    HighScoreTable table_ = HighScoreTable::defaults();
};

// The result is 0 only when no test failed, so a caller can use it as an exit code.
int runHighScoreWindowTests(int argc, char** argv) {
    HighScoreWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_score_window_test.moc"
