/*
 * Runs ViewerWindow through its start arguments, page keys, menus, open command and modal
 * catalogue, and checks what it shows by sampling pixels of its strip. The set files use one solid
 * colour per picture and a different blue for each file, so a single pixel tells which set and
 * which picture is on screen. The sets are written once, and each test starts in folder_, because
 * the catalogue lists the current folder. CurrentIndex() and CurrentSetName() are checked apart,
 * since paging moves the first and leaves the second alone. The About dialog is tested here too.
 */
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "platform/message.h"
#include "tests/support/current_folder.h"
#include "tests/support/set_writer.h"
#include "tests/support/shown_messages.h"
#include "viewer/window/about_window.h"
#include "viewer/window/kaart_sets.h"
#include "viewer/window/viewer_window.h"
#include "tests/windows/test_classes.h"
#include "viewer_window_tests.h"

using viewer::ViewerWindow;

namespace {

constexpr QRgb kFill = 0x104080;  // the strip's dark blue
// Gives 1044 / 88 = 11 whole columns of pictures.
constexpr int kWorkArea = 1044;

// The colour in the middle of strip slot `slot`.
QRgb slotColour(const QImage& strip, int columns, int slot) {
    // With 11 columns, slot 56 is column 1 of row 5, so the pixel read is (132, 715). The mask
    // drops the alpha byte, which solidColourOf() leaves at 0.
    return strip.pixel(slot % columns * 88 + 44, slot / columns * 130 + 65) & 0xFFFFFF;
}

}  // namespace

class ViewerWindowTest : public QObject {
    Q_OBJECT

private:
    // Set by init() and released by cleanup(), which Qt Test also runs around each data row.
    std::optional<fixture::CurrentFolder> current_;
    QTemporaryDir root_;
    QString folder_;  // a.vxc, B.VXC, c.vexa: sets whose picture 0 is blue 0x10, 0x20, 0x30
    // A folder named "café" in Latin-1, which Qt cannot name, with a.vxc and "Été.vxc"
    // (0x60, 0x68).
    std::string latin_;

    // A window without a strip gives 0. No set can match that, because solidColourOf() puts at
    // least 0x80 into the green byte.
    QRgb firstPictureShown(const ViewerWindow& window) {
        return window.shownStrip().isNull() ? 0 : window.shownStrip().pixel(44, 65) & 0xFFFFFF;
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        folder_ = root_.filePath("sets");
        QVERIFY(QDir().mkpath(folder_));
        QVERIFY(QDir().mkpath(root_.filePath("empty")));
        // The space in this name lets a test split the path over two arguments.
        QVERIFY(QDir().mkpath(root_.filePath("my cards")));
        QVERIFY(QDir().mkpath(root_.filePath("other")));
        writeSolidSet(folder_ + "/a.vxc", 0x10);
        writeSolidSet(folder_ + "/B.VXC", 0x20);
        writeSolidSet(folder_ + "/c.vexa", 0x30);
        writeSolidSet(root_.filePath("my cards/cardset.vxc"), 0x40);
        writeSolidSet(root_.filePath("other/Alpha.VXC"), 0x50);
        writeSolidSet(root_.filePath("other/beta.vxc"), 0x58);
        latin_ = root_.path().toStdString() + "/caf\xE9";
        // Made from raw bytes; QDir would encode a QString as UTF-8 and create a folder with
        // another name.
        QVERIFY(std::filesystem::create_directory(latin_));
        writeSolidSet(latin_ + "/a.vxc", 0x60);
        writeSolidSet(latin_ + "/\xC9t\xE9.vxc", 0x68);
    }
    // QTemporaryDir cannot see these names to remove them.
    void cleanupTestCase() { std::filesystem::remove_all(latin_); }
    void init() { current_.emplace(folder_.toStdString()); }
    void cleanup() { current_.reset(); }

    void startsOnTheSetNamedByItsJoinedArguments() {
        const QString my = root_.filePath("my");
        // The arguments are joined with a space, undoing the way a shell splits an unquoted path:
        // "my" and "cards/cardset.vxc" become "my cards/cardset.vxc".
        ViewerWindow window({my.toStdString(), "cards/cardset.vxc"}, kWorkArea);
        QCOMPARE(window.windowTitle(), QString("ShowVXC"));
        // The name is reported in lower case, so the expected path is lowered as well before the
        // two are compared.
        QCOMPARE(bytes(window.CurrentSetName()), root_.filePath("my cards/cardset.vxc").toLower().toUtf8());
        QCOMPARE(firstPictureShown(window), solidColourOf(0x40, 0));
        // The catalog lists the current folder, where that set is not.
        QCOMPARE(window.catalog().entryCount(), 3);
        // A set that is not in the list leaves the position at 0, the same value the first entry
        // has.
        QCOMPARE(window.CurrentIndex(), 0);

        ViewerWindow inFolder({(folder_ + "/b.vxc").toStdString()}, kWorkArea);
        QVERIFY(inFolder.shownStrip().isNull());  // no such file: the name differs in case
        // The list ignores letter case and so finds B.VXC at position 1, while opening the file
        // needs the exact spelling. The empty strip above therefore depends on a file system that
        // tells case apart.
        QCOMPARE(inFolder.CurrentIndex(), 1);

        ViewerWindow noArguments({}, kWorkArea);
        QVERIFY(noArguments.shownStrip().isNull());
        QCOMPARE(bytes(noArguments.CurrentSetName()), QByteArray());
        QCOMPARE(noArguments.CurrentIndex(), 0);
    }

    void pageKeysStepThroughTheListAndSayWhenItEnds() {
        const platform::MessageRecorder messages;
        ViewerWindow window({(folder_ + "/c.vexa").toStdString()}, kWorkArea);
        QCOMPARE(window.CurrentIndex(), 2);
        QTest::keyClick(&window, Qt::Key_PageDown);
        QCOMPARE(window.CurrentIndex(), 2);
        QTest::keyClick(&window, Qt::Key_PageUp);
        QCOMPARE(window.CurrentIndex(), 1);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x20, 0));
        QTest::keyClick(&window, Qt::Key_PageUp);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x10, 0));
        QTest::keyClick(&window, Qt::Key_PageUp);
        QCOMPARE(window.CurrentIndex(), 0);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x10, 0));
        // Paging changes the position and the strip but not the name, which stays that of the set
        // given at the start.
        QCOMPARE(bytes(window.CurrentSetName()), (folder_ + "/c.vexa").toLower().toUtf8());
        // Of the four keys, only the Page Down at position 2 and the last Page Up, at position 0,
        // run into an end of the list.
        QCOMPARE(fixture::shownMessages(messages),
                 QStringList({"Sorry: Last cardset in list", "Sorry: First cardset in list"}));

        // Without arguments the window starts empty at position 0; Page Down shows position 1.
        ViewerWindow empty({}, kWorkArea);
        QTest::keyClick(&empty, Qt::Key_PageDown);
        QCOMPARE(empty.CurrentIndex(), 1);
        QCOMPARE(firstPictureShown(empty), solidColourOf(0x20, 0));
    }

    void pageDownInAnEmptyFolderIsTheEndOfTheList() {
        QVERIFY(QDir::setCurrent(root_.filePath("empty")));
        const platform::MessageRecorder messages;
        ViewerWindow window({}, kWorkArea);
        // With no entries, position 0 is both the first and the last, so each key gives its
        // message and nothing is loaded.
        QTest::keyClick(&window, Qt::Key_PageDown);
        QTest::keyClick(&window, Qt::Key_PageUp);
        QCOMPARE(fixture::shownMessages(messages),
                 QStringList({"Sorry: Last cardset in list", "Sorry: First cardset in list"}));
        QVERIFY(window.shownStrip().isNull());
    }

    void openShowsTheSetAndListsItsFolder() {
        ViewerWindow window({(folder_ + "/a.vxc").toStdString()}, kWorkArea);
        window.chooseCardSet = [this] {
            // What the open dialog does: the chosen folder becomes the current folder.
            QDir::setCurrent(root_.filePath("other"));
            return root_.filePath("other/Alpha.VXC").toStdString();
        };
        window.Open1Click();
        QCOMPARE(bytes(window.CurrentSetName()), root_.filePath("other/Alpha.VXC").toLower().toUtf8());
        QCOMPARE(window.CurrentIndex(), 0);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x50, 0));
        // The count drops from three to two only if the list is read again after chooseCardSet
        // returns, when other/ is already the current folder.
        QCOMPARE(window.catalog().entryCount(), 2);
        QCOMPARE(bytes(window.catalog().entryName(1)), QByteArray("beta.vxc"));
        QTest::keyClick(&window, Qt::Key_PageDown);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x58, 0));

        // An empty path means a cancelled dialog: position 1, reached with Page Down, and the name
        // from the earlier opening must both stay.
        window.chooseCardSet = [] { return std::string(); };
        window.Open1Click();
        QCOMPARE(window.CurrentIndex(), 1);
        QCOMPARE(bytes(window.CurrentSetName()), root_.filePath("other/Alpha.VXC").toLower().toUtf8());
    }

    void setsNamedInLatin1AreShownSteppedToAndOpened() {
        const std::string ete = latin_ + "/\xC9t\xE9.vxc";
        std::filesystem::current_path(latin_);
        ViewerWindow started({ete}, kWorkArea);
        QCOMPARE(firstPictureShown(started), solidColourOf(0x68, 0));
        QCOMPARE(started.catalog().entryCount(), 2);
        // The byte C9 sorts after the letter a, so this set comes second and Page Up leads to
        // a.vxc.
        QCOMPARE(started.CurrentIndex(), 1);
        QTest::keyClick(&started, Qt::Key_PageUp);
        QCOMPARE(firstPictureShown(started), solidColourOf(0x60, 0));
        QTest::keyClick(&started, Qt::Key_PageDown);
        QCOMPARE(firstPictureShown(started), solidColourOf(0x68, 0));

        // This window starts in another folder, so it can report position 1 for the Latin-1 set
        // only by listing again after the choice.
        QVERIFY(QDir::setCurrent(folder_));
        ViewerWindow opened({}, kWorkArea);
        opened.chooseCardSet = [&] {
            std::filesystem::current_path(latin_);
            return ete;
        };
        opened.Open1Click();
        QCOMPARE(firstPictureShown(opened), solidColourOf(0x68, 0));
        QCOMPARE(opened.CurrentIndex(), 1);
        QCOMPARE(bytes(opened.catalog().entryName(1)), QByteArray("\xC9t\xE9.vxc"));
    }

    void theCatalogCommandShowsTheChosenSet() {
        ViewerWindow window({}, kWorkArea);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        viewer::KaartSets& catalog = window.catalog();
        // Starting values that a successful run cannot leave behind, so the checks below also
        // prove that the timer's code ran.
        int offeredRow = -1;
        bool listFocused = false;
        // Queued before the key is sent, because the command blocks until the catalogue closes;
        // the clicks have to come from inside its event loop.
        QTimer::singleShot(0, &catalog, [&] {
            QListWidget* list = catalog.findChild<QListWidget*>("Sets");
            offeredRow = list->currentRow();
            listFocused = catalog.focusWidget() == list;
            const QRect entry = list->visualItemRect(list->item(2));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
            // Without this, a double-click that failed to close the catalogue would leave the test
            // waiting for good.
            if (catalog.isVisible()) catalog.reject();
        });
        // Enter is the "&Cardsets" command.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(offeredRow, 0);  // CurrentIndex
        QVERIFY(listFocused);
        QCOMPARE(window.CurrentIndex(), 2);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x30, 0));

        // The button must discard the moved row: the window stays at position 2 although row 0 is
        // current when the catalogue closes.
        QTimer::singleShot(0, &catalog, [&catalog] {
            catalog.findChild<QListWidget*>("Sets")->setCurrentRow(0);
            QTest::mouseClick(catalog.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
        });
        window.TabelClick();
        QCOMPARE(window.CurrentIndex(), 2);
        QCOMPARE(firstPictureShown(window), solidColourOf(0x30, 0));

        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // Keys go where the keyboard is, as a player's keys do. A menu closed with Escape leaves
    // the menu bar in charge of the keyboard until a second Escape; then the keys must reach
    // the window again.
    void escapeEndsTheViewerAfterAMenuWasClosed() {
        const platform::MessageRecorder messages;
        ViewerWindow window({(folder_ + "/a.vxc").toStdString()}, kWorkArea);
        window.show();
        // Keys sent without a target need an active window, not just a visible one.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A null widget makes QTest send keys to whatever holds the keyboard. The typed variable
        // is needed because keyClick() is overloaded for QWidget and QWindow, and a bare nullptr
        // would fit both.
        QWidget* const keyboard = nullptr;
        const auto* files = window.findChild<QMenu*>("Files1");
        QTest::keyClick(keyboard, Qt::Key_F, Qt::AltModifier);
        // The menu may open or close a little after the key, so QTRY_VERIFY keeps checking until a
        // timeout.
        QTRY_VERIFY(files->isVisible());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QTRY_VERIFY(!files->isVisible());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(window.isVisible());

        // The window has the keys back: Page Down steps, and a letter opens no menu.
        QTest::keyClick(keyboard, Qt::Key_PageDown);
        QCOMPARE(window.CurrentIndex(), 1);
        // A menu bar still in charge of the keyboard would take a plain F as the mnemonic of
        // "&Files".
        QTest::keyClick(keyboard, Qt::Key_F);
        QVERIFY(!files->isVisible());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(fixture::shownMessages(messages).isEmpty());
    }

    // The sets hold 57 pictures: the first 53 fill the slots from 0 on, and the last four, the
    // marks, stay together on one row. The width sets the columns: 1044 / 88 gives 11 and 1280 /
    // 88 gives 14.
    void theStripFitsTheWorkArea_data() {
        QTest::addColumn<int>("workArea");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstMarkSlot");  // where the foundation marks start
        // 11 columns: two slots would be left on the row, so the marks start row 5.
        QTest::newRow("1044") << 1044 << 11 << 6 << 55;
        // 14 columns: three slots are left, so the marks start row 4.
        QTest::newRow("1280") << 1280 << 14 << 5 << 56;
    }
    void theStripFitsTheWorkArea() {
        QFETCH(int, workArea);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, firstMarkSlot);
        // A relative name, which resolves against the folder init() made current.
        ViewerWindow window({"a.vxc"}, workArea);
        const QImage& strip = window.shownStrip();
        QCOMPARE(strip.size(), QSize(columns * 88, rows * 130));
        QStringList wrong;
        for (int slot = 0; slot < columns * rows; ++slot) {
            // -1 stands for a slot that must show the fill: 53, 54 and 59 to 65 with 11 columns,
            // 53 to 55 and 60 to 69 with 14. Slot 55 of 11 columns holds picture 53, whose
            // expected colour is 0xA88810.
            int picture = -1;
            if (slot < 53) picture = slot;
            if (slot >= firstMarkSlot && slot < firstMarkSlot + 4) picture = 53 + slot - firstMarkSlot;
            const QRgb expected = picture < 0 ? kFill : solidColourOf(0x10, picture);
            // Collecting the slots instead of stopping at the first lets the failure message show
            // the whole pattern of a wrong layout.
            if (slotColour(strip, columns, slot) != expected) wrong << QString::number(slot);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("wrong slots: " + wrong.join(' ')));
    }

    void theMenusCarryTheCommands() {
        ViewerWindow window({}, kWorkArea);
        QStringList captions;
        for (QAction* action : window.menuBar()->actions()) captions << action->text();
        QCOMPARE(captions, QStringList({"&Files", "&Help", "&Cardsets"}));
        QVERIFY(window.findChild<QAction*>("Open1") && window.findChild<QAction*>("Exit1") &&
                window.findChild<QAction*>("About1"));
        // The window is not shown in this test, so the maximized state must already be set by its
        // constructor.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
    }

    void aboutShowsTheProgramItsVersionAndLogo() {
        // The folder passed in holds nothing but three card sets, so the logo must appear without
        // an image file there.
        viewer::About about(folder_);
        QCOMPARE(about.windowTitle(), QString("About ShowVXC"));
        QCOMPARE(about.size(), QSize(456, 175));
        QVERIFY(!about.findChild<QLabel*>("Image1")->pixmap().isNull());
        // Accepts four digits, two spaces and a version of two numbers, so the test need not
        // change with each release.
        QVERIFY(about.findChild<QLabel*>("Label12")->text().contains(QRegularExpression("^\\d{4}  v\\d+\\.\\d+$")));
        // The click is queued first, because exec() blocks until the dialog closes.
        QTimer::singleShot(0, &about,
                           [&about] { QTest::mouseClick(about.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
    }
};

// The result is that of qExec(): 0 when no test failed. The arguments go through unchanged, so Qt
// Test's own options work.
int runViewerWindowTests(int argc, char** argv) {
    ViewerWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "viewer_window_test.moc"
