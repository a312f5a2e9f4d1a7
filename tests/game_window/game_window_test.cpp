/*
 * Drives the real main window as a player would and checks what it shows, stores and plays. Each
 * test starts in a fresh temporary folder that holds a card set whose pictures can be told apart
 * by one pixel's colour. Most tests write a settings file, build a MainWindow, which reads it at
 * once, and then send clicks, keys or menu actions. Cards are often placed straight into the live
 * table state to set up a position. Results are read from the model, from grabbed pixels and from
 * recorded messages and sounds.
 */
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>
#include <optional>

#include "game/engine/engine.h"
#include "game/side_screens/end_game.h"
#include "game/side_screens/high_score_window.h"
#include "game/window/card_pictures.h"
#include "game/window/card_sheet_preload.h"
#include "game/window/main_window.h"
#include "game/window/table_scale.h"
#include "game/window/table_view.h"
#include "platform/message.h"
#include "platform/qt/window_thread.h"
#include "tests/game_window/shown_game.h"
#include "tests/support/card_notation.h"
#include "tests/support/current_folder.h"
#include "tests/support/effects_record.h"
#include "tests/support/recording_events.h"
#include "tests/support/set_writer.h"
#include "tests/support/shown_messages.h"
#include "tests/support/table_test_access.h"
#include "tests/windows/test_classes.h"

using game::MainWindow;

namespace {

using shown::environment;
using shown::kKnownDeal;
using shown::pictureColour;
using shown::writeCardSet;
using shown::writeSettings;

// The colour is packed with red in its lowest byte, so 0x104020 appears on the screen as RGB
// 0x204010. Tests that expect the cloth colour rely on this value.
engine::SettingsRecord usualSettings() {
    engine::SettingsRecord record;
    record.setOptionDefaults(0x104020);
    record.setCardSetName("harrow.vxc");
    return record;
}

// 0xRRGGBB of a table pixel, as the player sees it.
std::uint32_t seen(MainWindow& window, const QPoint& at) {
    // A grab renders the table anew into a pixmap, so it works on a window that was never shown,
    // but it cannot reveal a repaint the window forgot to ask for. onScreen is there for that.
    const QImage image = window.table()->grab().toImage();
    return image.pixel(at) & 0xFFFFFF;
}

// What the window shows now: only what it repainted by itself since it was first shown,
// never a repaint made for the test.
QImage onScreen(MainWindow& window) {
    // Updates that the window has asked for are only queued, so they must be processed before the
    // screen is read.
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Swaps the lowest and the third byte and keeps the middle one: 0x104020 becomes 0x204010.
// Applying it twice gives the first value back.
std::uint32_t rgbOfPacked(std::uint32_t packed) {
    return (packed & 0xFF) << 16 | (packed & 0xFF00) | (packed >> 16 & 0xFF);
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, once for every
// row that the matching _data slot supplies. Helpers that are not tests must stay outside the
// slots section or be given parameters, or they would be run as tests too.
class GameWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // Optional so that cleanup can end it before the folder it was built on is deleted.
    std::optional<fixture::CurrentFolder> current_;

    QString file(const QString& name) const { return folder_->filePath(name); }
    // Pixels of the pick colour in the band where the frame's left side runs beside a slot.
    static int pickPixelsBeside(MainWindow& window, const QImage& shown, int column, int row) {
        // The band is five pixels wide, from three left of the slot to one inside it, and runs
        // down the slot's height but for its last row. A count above zero means that a frame is
        // drawn there.
        const QRect slot = window.table()->slotRect(column, row);
        const auto pick = rgbOfPacked(window.model().settings.SelectColour());
        int count = 0;
        for (int y = slot.top(); y < slot.bottom(); ++y) {
            for (int x = slot.left() - 3; x <= slot.left() + 1; ++x) {
                // The picture passed in covers the whole window, while slots are measured inside
                // the table, so each point is moved from one to the other first.
                const QPoint at = window.table()->mapTo(&window, QPoint(x, y));
                count += (shown.pixel(at) & 0xFFFFFF) == pick;
            }
        }
        return count;
    }
    static void showAndSettle(MainWindow& window) {
        window.resize(700, 700);
        window.show();
        // Reading the screen makes sense only once the window system has really exposed the
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    QPoint slotCentre(MainWindow& window, int column, int row) const {
        // The result is in table units, which match widget pixels only at zoom 1. Tests with
        // another zoom multiply it themselves.
        return window.table()->slotRect(column, row).center();
    }
    // Top strip of a fanned card, which stays visible under the card below it.
    QPoint slotTop(MainWindow& window, int column, int row) const {
        return window.table()->slotRect(column, row).topLeft() + QPoint(30, 6);
    }

private slots:
    // On a scaled desktop the table takes the largest scale whose display class fits the
    // work area with the menus, the status bar and a window frame.
    void tableScaleFitsEveryDesktop_data() {
        // The work area is given in device-independent pixels while the row names speak of
        // physical ones: 1920 x 1040 at 200 % is 960 x 520 here, and 1280 x 760 at 125 % is 1024 x
        // 608.
        QTest::addColumn<QSize>("workArea");
        QTest::addColumn<double>("devicePixelRatio");
        QTest::addColumn<int>("displayClass");
        QTest::addColumn<double>("zoom");
        // The first three rows have no scaling and must keep zoom 1, so that only the display
        // class gives way on a small work area.
        QTest::newRow("1024 x 740 at 100 %") << QSize(1024, 740) << 1.0 << 3 << 1.0;
        QTest::newRow("800 x 572 at 100 %") << QSize(800, 572) << 1.0 << 2 << 1.0;
        QTest::newRow("640 x 452 at 100 %") << QSize(640, 452) << 1.0 << 1 << 1.0;
        QTest::newRow("1920 x 1040 at 200 %") << QSize(960, 520) << 2.0 << 3 << 0.75;
        QTest::newRow("2560 x 1400 at 200 %") << QSize(1280, 700) << 2.0 << 3 << 1.0;
        QTest::newRow("1280 x 760 at 125 %") << QSize(1024, 608) << 1.25 << 3 << 1.0;
        QTest::newRow("1920 x 1040 at 150 %") << QSize(1280, 693) << 1.5 << 3 << 1.0;
        // On the smallest scaled desktop the table keeps class 3 and is halved, rather than
        // dropping to a lower class.
        QTest::newRow("1280 x 720 at 200 %") << QSize(640, 360) << 2.0 << 3 << 0.5;
    }
    void tableScaleFitsEveryDesktop() {
        QFETCH(QSize, workArea);
        QFETCH(double, devicePixelRatio);
        QFETCH(int, displayClass);
        QFETCH(double, zoom);
        constexpr int kChrome = 74;
        const game::TableScale scale = game::ChooseTableScale(workArea, devicePixelRatio, kChrome);
        QCOMPARE(scale.displayClass, displayClass);
        QCOMPARE(scale.zoom, zoom);
        // The fit is checked for scaled desktops only; the rows at 100 % are settled by the class
        // and the zoom alone. The chrome is added to the height because menus, status bar and
        // frame share the work area with the table.
        if (devicePixelRatio > 1) {
            const QSize table = game::TableSizeOfClass(scale.displayClass) * scale.zoom;
            QVERIFY(table.width() <= workArea.width());
            QVERIFY(table.height() + kChrome <= workArea.height());
        }
    }

    // At 200 % a table that would not fit is drawn smaller, and a press still reaches the
    // card under the pointer.
    void aScaledTableMapsPressesToItsCards() {
        auto record = usualSettings();
        // With card select one click leaves a lasting pick, which the test can look at afterwards;
        // a drag would be over at the release.
        record.setDragAndDrop(engine::InputMode::CardSelect);
        writeSettings(file("Vadi.ini"), record);
        // These are the numbers of the "1920 x 1040 at 200 %" row above, so class 3 and zoom 0.75
        // are expected again.
        game::Environment scaled = environment(960, 520);
        scaled.devicePixelRatio = 2;
        MainWindow window(scaled);
        QCOMPARE(window.model().table.state().DisplayClass, 3);
        QCOMPARE(window.table()->zoom(), 0.75);
        window.resize(960, 520);
        window.show();
        // A reference into the live table, not a copy: what is written here is what the window
        // draws and plays with. Such a write tells no one, which is why an update is asked for
        // after it.
        auto& state = engine::TableTestAccess::state(window.model().table);
        state.Tableau[4][4] = cardnotation::card("2D");
        window.table()->update();
        // The slot is in table units, so its centre is scaled by 0.75 to find the pixel under
        // which the card is drawn.
        const QPoint centre = window.table()->slotRect(4, 4).center() * 0.75;
        QCOMPARE(seen(window, centre), pictureColour(cardnotation::card("2D") + 1));
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, centre);
        QVERIFY(window.table()->pickShown());
        // The pick must name the slot in unscaled columns and rows, which proves that the press
        // was divided by the zoom and not only the drawing multiplied by it.
        QCOMPARE(state.SelectFrame.column, 4);
        QCOMPARE(state.SelectFrame.row, 4);
    }

    // The added option grows the table with the window and maps presses with it; turned
    // off, the table is drawn as before.
    void fitTableToWindowGrowsTheTableAndTurnsBack() {
        auto record = usualSettings();
        record.setDragAndDrop(engine::InputMode::CardSelect);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment(1600, 1200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The option starts switched off, and the trigger below is a toggle, so this must hold for
        // the rest of the test to mean what it says.
        QVERIFY(!window.action("FitTable1")->isChecked());
        window.action("FitTable1")->trigger();
        QVERIFY(window.action("FitTable1")->isChecked());
        window.resize(1400, 1150);
        QCoreApplication::processEvents();
        const double zoom = window.table()->zoom();
        // Only a lower bound is checked, as the exact zoom depends on the room that menus and
        // status bar leave. The value found is used for the positions below.
        QVERIFY2(zoom > 1.5, qPrintable(QString::number(zoom)));
        auto& state = engine::TableTestAccess::state(window.model().table);
        state.Tableau[4][4] = cardnotation::card("2D");
        window.table()->update();
        // The enlarged table is centred across the widget. Half of the width left over, counted
        // with five more table units and rounded down to a whole pixel, is the shift that every
        // slot gets to the right.
        const double left = (window.table()->width() - (game::TableSizeOfClass(3).width() + 5) * zoom) / 2;
        const QPoint centre =
            (QPointF(window.table()->slotRect(4, 4).center()) * zoom + QPointF(std::floor(left), 0)).toPoint();
        QCOMPARE(seen(window, centre), pictureColour(cardnotation::card("2D") + 1));
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, centre);
        QCOMPARE(state.SelectFrame.column, 4);
        QCOMPARE(state.SelectFrame.row, 4);
        window.action("FitTable1")->trigger();
        // Back at zoom 1 the shift is gone as well, so the plain slot centre finds the card again.
        QCOMPARE(window.table()->zoom(), 1.0);
        QCOMPARE(seen(window, slotCentre(window, 4, 4)), pictureColour(cardnotation::card("2D") + 1));
    }

    // Scaled cards are smooth: an edge between black and white gains greys instead of
    // doubled steps, and the picture fills the device pixels of its table units.
    void cardsAreScaledSmoothlyToTheDevicePixels() {
        std::vector<fixture::Picture> pictures = fixture::solidPictures(pictureColour);
        fixture::Picture& edge = pictures[1];  // the face of card code 0
        for (int y = 0; y < fixture::kHeight; ++y) {
            for (int x = 0; x < fixture::kWidth; ++x) {
                // The left half is black and the right half white, which gives one sharp upright
                // edge in the middle of the card.
                edge[static_cast<std::size_t>(y * fixture::kWidth + x)] = x < fixture::kWidth / 2 ? 0x000000 : 0xFFFFFF;
            }
        }
        fixture::writeFile(file("edge.vxc").toStdString(), fixture::pcDirectSet(pictures));
        game::CardPictures cards;
        QVERIFY(cards.load(file("edge.vxc").toStdString()));
        // From here each table unit covers two device pixels each way, so a canvas asked for in
        // table units comes out twice as wide and twice as high.
        cards.setDeviceScale(2);
        QImage canvas = cards.canvas(QSize(fixture::kWidth, fixture::kHeight));
        QCOMPARE(canvas.size(), QSize(2 * fixture::kWidth, 2 * fixture::kHeight));
        // Red occurs nowhere in the card, so any red pixel found later is one that the drawing did
        // not cover.
        canvas.fill(Qt::red);
        QPainter painter(&canvas);
        cards.drawCell(painter, QPoint(0, 0), cardset::faceCell(0));
        // Painting must be finished before the pixels of the image are read.
        painter.end();
        // The canvas is twice the card's height, so this is its middle row, well away from the
        // card's corners.
        const int row = fixture::kHeight;
        QCOMPARE(canvas.pixel(4, row) & 0xFFFFFF, 0x000000u);
        // White is expected as the PC set format keeps it, since storing a colour there can lose
        // some precision.
        QCOMPARE(canvas.pixel(canvas.width() - 5, row) & 0xFFFFFF, fixture::pcPrecision(0xFFFFFF));
        int greys = 0;
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = canvas.pixel(x, row);
            // Only values clearly between the two ends count as grey, so the stored form of white
            // is not taken for smoothing.
            greys += qRed(pixel) > 0x10 && qRed(pixel) < 0xE8;
        }
        QVERIFY2(greys > 0, "the edge is doubled, not smoothed");
        for (int y = 0; y < canvas.height(); y += 7) {
            // Every seventh pixel both ways is enough to notice an uncovered strip or corner
            // without testing the whole canvas.
            for (int x = 0; x < canvas.width(); x += 7) QVERIFY((canvas.pixel(x, y) & 0xFFFFFF) != 0xFF0000u);
        }
    }

    // Runs before every test and every data row. It writes a card set but no settings file, so a
    // test that wants settings must write them before it builds its window.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        current_.emplace(folder_->path().toStdString());
        writeCardSet(file("harrow.vxc"));
    }
    // The current folder is given up first, because the second reset deletes the folder from the
    // disk.
    void cleanup() {
        current_.reset();
        folder_.reset();
    }

    void startsFromSettingsFilesOfEveryLength_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("messages");
        // The colour shows which defaults were used: 0x804010 after a file of the wrong length,
        // 0xD08622 when there is none. Only the row of 274 keeps the colour from the file.
        QTest::addColumn<quint32>("tableColour");
        QTest::newRow("274") << 274 << QStringList() << quint32(0x104020);
        QTest::newRow("273") << 273 << QStringList{"System error(1): Error opening VADIVEXA.INI file !!"}
                             << quint32(0x804010);
        QTest::newRow("275") << 275 << QStringList{"System error(1): Error opening VADIVEXA.INI file !!"}
                             << quint32(0x804010);
        QTest::newRow("none") << -1 << QStringList{"System error(2): Error opening VADIVEXA.INI file !!"}
                              << quint32(0xD08622);
    }
    void startsFromSettingsFilesOfEveryLength() {
        QFETCH(int, length);
        QFETCH(QStringList, messages);
        QFETCH(quint32, tableColour);
        // A length of -1 writes nothing, which is the case of a missing file.
        if (length >= 0) writeSettings(file("Vadi.ini"), usualSettings(), length);
        // Start-up reports its errors while the window is being built, so the recorder has to be
        // in place before that.
        platform::MessageRecorder recorder;
        MainWindow window(environment());
        QCOMPARE(fixture::shownMessages(recorder), messages);
        QCOMPARE(window.model().settings.TableColour(), tableColour);
        // Even the default settings name the set that init wrote, so the pictures load in every
        // row.
        QVERIFY(window.model().table.cardSetLoaded());
        QCOMPARE(window.table()->palette().color(QPalette::Window).rgb() & 0xFFFFFF, rgbOfPacked(tableColour));
        // The deal of the known second, whatever the settings.
        engine::SettingsRecord options = window.model().settings;
        // The table needs someone to receive its events; what it reports plays no part in this
        // test.
        engine::RecordingEvents ignored;
        engine::Table expected(options, ignored);
        expected.DealKlondike(kKnownDeal);
        const auto& dealt = expected.state().Tableau;
        // The tableau is seven piles of 19 places lying one after another, so 133 codes are
        // compared in one run, empty places included.
        QVERIFY(std::equal(&dealt[0][0], &dealt[0][0] + 7 * 19, &window.model().table.state().Tableau[0][0]));
    }

    // A card set the player named that is no set file at all: the game starts at once, with
    // no picture and no message, as for any unreadable set.
    void startsWithoutPicturesFromACardSetThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "named pipe";
        QTest::newRow("empty file") << "empty file";
        QTest::newRow("2 GB of zeros") << "2 GB of zeros";
    }
    void startsWithoutPicturesFromACardSetThatIsNoFile() {
        QFETCH(QString, kind);
        const QString odd = file("odd.vxc");
        if (kind == "folder") QVERIFY(QDir().mkdir(odd));
        // Nobody writes to this pipe, so a plain blocking open for reading would hold up start-up
        // for good.
        if (kind == "named pipe") QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        if (kind == "empty file" || kind == "2 GB of zeros") {
            QFile set(odd);
            QVERIFY(set.open(QIODevice::WriteOnly));
            // The size is 2,147,483,648 bytes, one more than a signed 32-bit number can hold. The
            // file is only stretched to that length, and no data is written into it.
            if (kind == "2 GB of zeros") QVERIFY(set.resize(qint64(2) << 30));
        }
        auto record = usualSettings();
        record.setCardSetName("odd.vxc");
        writeSettings(file("Vadi.ini"), record);
        platform::MessageRecorder recorder;
        MainWindow window(environment());
        QVERIFY(recorder.messages().empty());
        // Checked beside the silence above: no set is loaded, yet the window was built all the
        // same.
        QVERIFY(window.model().pictures.colours().kind == cardset::Variant::None);
    }

    // The set read while the window is built serves only the file start-up itself picks.
    void theSetReadAheadServesOnlyTheFileItWasReadFrom() {
        fixture::AmigaSet set;
        set.planes = 8;
        set.cardCount = 59;
        // Every pixel of the pictures has code 1, the white entry of this palette, so a card from
        // this set cannot be mistaken for one from the PC set.
        set.palette = {0x0A3020, 0xFFFFFF, 0xC01020};
        for (int n = 0; n < 59; ++n) set.pictures.push_back(fixture::Codes(fixture::kPixels, 1));
        fixture::writeFile(file("amiga.vexa").toStdString(), fixture::amigaSet(set));
        auto record = usualSettings();
        record.setCardSetName("amiga.vexa");
        writeSettings(file("Vadi.ini"), record);
        const game::StartupFolder folder(folder_->path().toStdString());

        game::CardSheetPreload readAhead(folder, platform::postTo(this));
        // The name asked for is the one in the settings file, so the set read ahead fits and is
        // handed over.
        QVERIFY(readAhead.take("amiga.vexa").kind == cardset::Variant::Amiga);
        game::CardSheetPreload readOther(folder, platform::postTo(this));
        // The settings still name the Amiga set, but another file is asked for. The answer must
        // come from that file, with its sheet, and not from what was read ahead.
        const auto other = readOther.take("harrow.vxc");
        QVERIFY(other.kind == cardset::Variant::Pc);
        QVERIFY(other.sheet);
    }

    void aSavedQuatroGameStartsInQuatroWithKlondikeItemsOff() {
        auto record = usualSettings();
        record.setVariantSetting(engine::GameVariant::Quatro);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        QVERIFY(window.action("Quatro1")->isChecked());
        // The settings written above do not ask for card select; starting in Quatro must put it in
        // place itself. The item that would switch it back is among those found disabled below.
        QCOMPARE(window.model().settings.DragAndDrop(), engine::InputMode::CardSelect);
        for (const char* name : {"AutoFinish1", "Level1", "Score1", "Dragndrop1"})
            QVERIFY2(!window.action(name)->isEnabled(), name);
        QVERIFY(window.statusBar()->isHidden());
    }

    void displayClassesFollowTheWorkArea_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("displayClass");
        QTest::newRow("640x452") << 640 << 452 << 1;
        QTest::newRow("800x572") << 800 << 572 << 2;
        // The step to class 3 lies just above 800 x 600. A work area of 1024 x 600 stays in class
        // 2 although it is wide enough, while 801 x 601 is already class 3.
        QTest::newRow("800x600") << 800 << 600 << 2;
        QTest::newRow("1024x600") << 1024 << 600 << 2;
        QTest::newRow("801x601") << 801 << 601 << 3;
        QTest::newRow("1024x740") << 1024 << 740 << 3;
    }
    void displayClassesFollowTheWorkArea() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, displayClass);
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment(width, height));
        QCOMPARE(window.model().table.state().DisplayClass, displayClass);
        // The table must have been laid out for the class that was chosen, so its left edge and
        // row step are compared with the geometry worked out for that class on its own.
        const auto geometry = engine::KlondikeGeometry(displayClass);
        QCOMPARE(window.model().table.state().TableLeft, geometry.tableLeft);
        QCOMPARE(window.model().table.state().RowStep, geometry.rowStep);
        // Class 1 has no room to spare for a status bar; the other two classes show it.
        QCOMPARE(window.statusBar()->isHidden(), displayClass == 1);
    }

    void aSavedQuatroGameOnTheSmallestScreenStartsAsKlondike() {
        auto record = usualSettings();
        record.setVariantSetting(engine::GameVariant::Quatro);
        writeSettings(file("Vadi.ini"), record);
        platform::MessageRecorder recorder;
        // A work area of 640 x 452 gives class 1, on which Quatro is refused. The game then
        // carries on as Klondike after a single message.
        MainWindow window(environment(640, 452));
        QCOMPARE(fixture::shownMessages(recorder),
                 QStringList{"System error: This game can only work in 800 x 600 and higher !!"});
        QVERIFY(window.action("Klondike1")->isChecked());
        QVERIFY(window.statusBar()->isHidden());
    }

    void theLargestWindowSizeFollowsThePixelsPerInch() {
        // Only the height follows the pixels per inch: from 96 to 120 it grows by 9, while the
        // width stays at 646.
        QCOMPARE(MainWindow::classThreeWindowSize(96), QSize(646, 593));
        QCOMPARE(MainWindow::classThreeWindowSize(120), QSize(646, 602));
    }

    void paintsFacesBacksEmptyPilesAndFoundationMarks() {
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment());
        window.resize(700, 700);
        const auto& state = window.model().table.state();
        // The seventh pile is dealt seven cards, so row 6 holds its open top card and row 0 a
        // covered one.
        const int topCode = state.Tableau[6][6];
        QVERIFY(topCode < 52);
        QCOMPARE(seen(window, slotCentre(window, 6, 6)), pictureColour(topCode + 1));    // faces are pictures 1-52
        QCOMPARE(seen(window, slotTop(window, 6, 0)), pictureColour(0));                 // face-down: the back
        QCOMPARE(seen(window, slotCentre(window, 0, state.BaseRow)), pictureColour(0));  // the stock
        // The four foundations stand in columns 3 to 6 of the base row, and their empty marks are
        // pictures 53 to 56, after the back and the 52 faces.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(seen(window, slotCentre(window, k + 3, state.BaseRow)), pictureColour(53 + k));
        // The empty waste: the back's outer ring around a fill one shade lighter than the cloth.
        const QRect waste = window.table()->slotRect(1, state.BaseRow);
        // The sum works on each colour byte by itself, as none of them overflows: 0x104020 becomes
        // 0x205030, which is RGB 0x305020 on the screen.
        QCOMPARE(seen(window, waste.center()), rgbOfPacked(0x104020 + 0x101010));
        // Five pixels along the top edge lies past the rounded corner and still within the ring
        // taken from the back.
        QCOMPARE(seen(window, waste.topLeft() + QPoint(5, 0)), pictureColour(0));
        QCOMPARE(seen(window, waste.topLeft()), rgbOfPacked(0x104020));  // corners in the cloth colour
    }

    void quatroLightensTheFreeCellsOfAFaceCardInHand() {
        auto record = usualSettings();
        record.setVariantSetting(engine::GameVariant::Quatro);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        window.resize(700, 700);
        auto& state = engine::TableTestAccess::state(window.model().table);
        // The dealt grid is emptied first, so that the only cells taken are those the test fills
        // itself.
        for (auto& pile : state.Tableau) std::fill(std::begin(pile), std::end(pile), engine::kNoCard);
        state.Tableau[1][0] = 5;                    // (3, 0) taken
        state.Waste[0] = cardnotation::card("QD");  // (3, 0), (3, 3), (4, 3), (4, 0)
        // The free cells are lightened by twice the step used for an empty waste: 0x104020 becomes
        // 0x306040, which is RGB 0x406030.
        const std::uint32_t light = rgbOfPacked(0x104020 + 0x202020);
        QCOMPARE(seen(window, slotCentre(window, 3, 3)), light);
        QCOMPARE(seen(window, slotCentre(window, 4, 0)), light);
        // Slots count from the window's left side and the grid from its own, two columns further
        // in. The card written to grid column 1 therefore appears in slot column 3.
        QCOMPARE(seen(window, slotCentre(window, 3, 0)), pictureColour(6));
        // Slot (2, 0) is a corner of the grid. It is free, but it is no place for a Queen, so it
        // must keep the plain cloth.
        QVERIFY(seen(window, slotCentre(window, 2, 0)) != light);
        QCOMPARE(seen(window, slotCentre(window, 0, 1)),
                 pictureColour(cardnotation::card("QD") + 1));  // the card in hand
    }

    void cardSelectPicksWithAFrameAndMovesWithASecondPress() {
        auto record = usualSettings();
        record.setDragAndDrop(engine::InputMode::CardSelect);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        window.resize(700, 700);
        window.show();
        auto& state = engine::TableTestAccess::state(window.model().table);
        // A red Two on column 4 and a black Three on column 2, both face up on top.
        state.Tableau[4][4] = cardnotation::card("2D");
        state.Tableau[2][2] = cardnotation::card("3S");
        window.table()->update();
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 4, 4));
        QVERIFY(window.table()->pickShown());
        // A point one pixel left of the card and 40 below its top, where the left side of the
        // frame runs.
        const QPoint frame = window.table()->slotRect(4, 4).topLeft() + QPoint(-1, 40);
        const auto pick = rgbOfPacked(window.model().settings.SelectColour());
        bool frameSeen = false;
        const QImage image = window.table()->grab().toImage();
        // Any of four pixels in a row, 40 to 43 below the top, may show the pick colour; the test
        // does not depend on which one it is.
        for (int dy = 0; dy < 4 && !frameSeen; ++dy)
            frameSeen = (image.pixel(frame + QPoint(0, dy)) & 0xFFFFFF) == pick;
        QVERIFY(frameSeen);
        // The red Two may go on the black Three, so the second press completes the move. The card
        // lands in row 3, the first free place of that pile.
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 2, 2));
        QCOMPARE(int(state.Tableau[2][3]), cardnotation::card("2D"));
        QCOMPARE(int(state.Tableau[4][4]), int(engine::kNoCard));
        QVERIFY(!window.table()->pickShown());
        QCOMPARE(seen(window, slotCentre(window, 2, 3)), pictureColour(cardnotation::card("2D") + 1));
    }

    void everyPickShowsItsFrameFromTheClickAlone() {
        auto record = usualSettings();
        record.setDragAndDrop(engine::InputMode::CardSelect);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        showAndSettle(window);
        // Taken before any click, this shows that the pick colour does not occur there by itself,
        // so later counts come from the frame.
        QCOMPARE(pickPixelsBeside(window, onScreen(window), 6, 6), 0);
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 6, 6));
        QVERIFY(pickPixelsBeside(window, onScreen(window), 6, 6) > 0);
        // The right button gives up the pick, and the frame must vanish from the screen without
        // any help from the test.
        QTest::mouseClick(window.table(), Qt::RightButton, {}, slotCentre(window, 6, 6));
        QCOMPARE(pickPixelsBeside(window, onScreen(window), 6, 6), 0);
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 3, 3));
        // One picture serves both checks, so the new frame and the absence of the old one are seen
        // at the same moment.
        const QImage shown = onScreen(window);
        QVERIFY(pickPixelsBeside(window, shown, 3, 3) > 0);
        QCOMPARE(pickPixelsBeside(window, shown, 6, 6), 0);
    }

    void aMarkedQuatroCardShowsItsFrameFromTheClickAlone() {
        auto record = usualSettings();
        record.setVariantSetting(engine::GameVariant::Quatro);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        auto& state = engine::TableTestAccess::state(window.model().table);
        // A full grid without face cards: pairing has begun.
        for (int cell = 0; cell < 16; ++cell) state.Tableau[cell % 4][cell / 4] = static_cast<engine::CardCode>(cell);
        // Cards written straight into the grid are not counted by the table. The number placed and
        // the phase must be set by hand, or a click would still be taken as placing a card.
        state.PlacedCount = 16;
        state.QuatroPhase = 1;
        showAndSettle(window);
        // Slot (3, 1) is grid column 1, row 1, which holds the card with code 5.
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 3, 1));
        QCOMPARE(state.HardMoveAllowed, engine::HardMoveAllowed::Yes);
        QVERIFY(pickPixelsBeside(window, onScreen(window), 3, 1) > 0);
    }

    void aRestartShowsNoFrameOfAnEarlierPick_data() {
        QTest::addColumn<int>("variant");
        // The numbers are cast to the game variant below, so they must stay equal to its values.
        QTest::newRow("Klondike") << 1;
        QTest::newRow("Quatro") << 2;
    }
    void aRestartShowsNoFrameOfAnEarlierPick() {
        QFETCH(int, variant);
        auto record = usualSettings();
        record.setDragAndDrop(engine::InputMode::CardSelect);
        record.setVariantSetting(static_cast<engine::GameVariant>(variant));
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        auto& state = engine::TableTestAccess::state(window.model().table);
        const bool klondike = variant == 1;
        if (!klondike) {
            for (int cell = 0; cell < 16; ++cell)
                state.Tableau[cell % 4][cell / 4] = static_cast<engine::CardCode>(cell);
            state.PlacedCount = 16;
            state.QuatroPhase = 1;
        }
        // Klondike uses the open card at the foot of the longest pile, Quatro a card inside the
        // grid. Each is one that a single click can mark.
        const int column = klondike ? 6 : 3;
        const int row = klondike ? 6 : 1;
        showAndSettle(window);
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, column, row));
        QVERIFY(pickPixelsBeside(window, onScreen(window), column, row) > 0);
        window.action("Restart1")->trigger();
        QVERIFY(!window.table()->pickShown());
        // Checked twice for two different mistakes: here for old pixels that were never painted
        // over, and after the full repaint for a pick that is still remembered and would be drawn
        // again.
        QCOMPARE(pickPixelsBeside(window, onScreen(window), column, row), 0);
        window.table()->repaint();
        QCOMPARE(pickPixelsBeside(window, onScreen(window), column, row), 0);
    }

    void dragAndDropMovesCardsAndSoundsOncePerDrag() {
        writeSettings(file("Vadi.ini"), usualSettings());
        game::Environment heard = environment();
        // The record is shared with the window, so the test can go on reading which sounds were
        // played while the window holds it.
        const auto sounds = std::make_shared<fixture::EffectsRecord>();
        heard.effects = sounds;
        MainWindow window(heard);
        window.resize(700, 700);
        window.show();
        auto& state = engine::TableTestAccess::state(window.model().table);
        state.Tableau[4][4] = cardnotation::card("2D");
        state.Tableau[2][2] = cardnotation::card("3S");
        QWidget* table = window.table();
        QTest::mousePress(table, Qt::LeftButton, {}, slotCentre(window, 4, 4));
        QVERIFY(window.table()->dragging());
        QCOMPARE(int(state.Tableau[4][4]), int(engine::kNoCard));  // lifted while it moves
        // The event is built by hand because it must say that the left button is still held. No
        // button changes during a move, hence the first value, and the held ones come second.
        QMouseEvent move(QEvent::MouseMove, QPointF(slotCentre(window, 2, 3)),
                         table->mapToGlobal(QPointF(slotCentre(window, 2, 3))), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(table, &move);
        // The drop point is the free place below the black Three, one row under the card that
        // takes it.
        QTest::mouseRelease(table, Qt::LeftButton, {}, slotCentre(window, 2, 3));
        QVERIFY(!window.table()->dragging());
        QCOMPARE(int(state.Tableau[2][3]), cardnotation::card("2D"));

        // A drop outside the table puts the card back, with one sound however often it is refused.
        const std::size_t before = sounds->played.size();
        const int code = state.Tableau[2][3];
        QTest::mousePress(table, Qt::LeftButton, {}, slotCentre(window, 2, 3));
        // The point lies within the widget's width of 700 but to the right of the last pile, so no
        // slot takes the card.
        QTest::mouseRelease(table, Qt::LeftButton, {}, QPoint(690, 100));
        QCOMPARE(int(state.Tableau[2][3]), code);
        QCOMPARE(sounds->played.size(), before + 1);
        QVERIFY(QString::fromStdString(sounds->played.back()).endsWith("/vadi_1.wav"));
        window.model().settings.setSoundOn(engine::Toggle::Off);
        // With sound off, a press on the same empty spot must add nothing to the record.
        QTest::mousePress(table, Qt::LeftButton, {}, QPoint(690, 100));
        QCOMPARE(sounds->played.size(), before + 1);
    }

    void withoutACardSetEveryPressOnlySounds() {
        // This takes away the set that init wrote. No settings file is written either, so the game
        // starts from its defaults and finds no pictures.
        QFile::remove(file("harrow.vxc"));
        game::Environment heard = environment();
        const auto sounds = std::make_shared<fixture::EffectsRecord>();
        heard.effects = sounds;
        MainWindow window(heard);
        QVERIFY(!window.model().table.cardSetLoaded());
        const auto before = window.model().table.state().WasteTop;
        QTest::mouseClick(window.table(), Qt::LeftButton, {},
                          slotCentre(window, 0, window.model().table.state().BaseRow));
        // A press on the stock would otherwise turn cards to the waste, so an unchanged waste
        // shows that the press did not reach the game.
        QCOMPARE(window.model().table.state().WasteTop, before);
        QCOMPARE(sounds->played.size(), std::size_t{1});
    }

    void backgroundAndPickColoursComeFromTheColourDialog() {
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment());
        window.resize(700, 700);
        int asked = 0;
        // Stands in for the dialog, which would block the test. Returning true means the player
        // accepted, and the colour is passed back through the reference.
        window.chooseColour = [&asked](QColor& colour) {
            ++asked;
            colour = QColor(0x11, 0x22, 0x33);
            return true;
        };
        window.action("Background1")->trigger();
        // The record stores red in the lowest byte, so the colour 0x11, 0x22, 0x33 is kept as
        // 0x332211, while the screen below shows 0x112233.
        QCOMPARE(window.model().settings.TableColour(), 0x332211u);
        QCOMPARE(window.table()->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));
        // The corner of a card slot shows the cloth, so this proves that the table itself was
        // repainted and not only the palette set.
        QCOMPARE(seen(window, window.table()->slotRect(0, window.model().table.state().BaseRow).topLeft()), 0x112233u);
        // False stands for a cancelled dialog: the pick colour must stay at its default, whatever
        // the passed colour holds.
        window.chooseColour = [](QColor&) { return false; };
        window.action("Cardselect1")->trigger();
        QCOMPARE(window.model().settings.SelectColour(), 0x1020A0u);
        // With a PC set "Amiga colors" only changes its mark and the stored flag.
        window.action("Amigacolors1")->trigger();
        QCOMPARE(window.model().settings.AmigaColours(), engine::Toggle::On);
        QVERIFY(window.action("Amigacolors1")->isChecked());
        QCOMPARE(window.table()->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));
        QCOMPARE(asked, 1);
    }

    void openingACardSetKeepsTheGameAndRemembersTheFile() {
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment());
        window.resize(700, 700);
        // This is a copy of the whole state, so it keeps the tableau as it was before the sets are
        // changed.
        const auto tableau = window.model().table.state();
        QDir().mkdir(file("more"));
        fixture::AmigaSet set;
        set.planes = 8;
        set.cardCount = 59;
        set.palette = {0x0A3020, 0xFFFFFF, 0xC01020};
        for (int n = 0; n < 59; ++n) set.pictures.push_back(fixture::Codes(fixture::kPixels, 1));
        const QString amiga = file("more/Amiga Set.vexa");
        fixture::writeFile(amiga.toStdString(), fixture::amigaSet(set));

        // An empty name is what the chooser gives back when no file was picked, and it must leave
        // the current set alone.
        window.chooseCardSet = [] { return std::string(); };
        window.action("Opencardset1")->trigger();
        QCOMPARE(window.model().settings.CardSetName(), std::string("harrow.vxc"));

        window.chooseCardSet = [&] { return amiga.toStdString(); };
        window.action("Opencardset1")->trigger();
        // The full path is remembered, not just the file's name, as the set lies in a subfolder
        // that the start folder alone would not lead to.
        QCOMPARE(QString::fromStdString(window.model().settings.CardSetName()), amiga);
        QVERIFY(window.model().pictures.colours().kind == cardset::Variant::Amiga);
        QVERIFY(std::equal(&tableau.Tableau[0][0], &tableau.Tableau[0][0] + 7 * 19,
                           &window.model().table.state().Tableau[0][0]));
        // All pictures of this set are filled with code 1, which is white in its palette.
        QCOMPARE(seen(window, slotCentre(window, 6, 6)), 0xFFFFFFu);

        // The set's own colours count only with "Amiga colors" on; a new background then
        // waits until they are off again.
        QCOMPARE(window.table()->palette().color(QPalette::Window).rgb() & 0xFFFFFF, rgbOfPacked(0x104020));
        window.action("Amigacolors1")->trigger();
        // The first palette entry, 0x0A3020, is the set's own cloth and takes the place of the
        // player's colour while the option is on.
        QCOMPARE(window.table()->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0x0A3020u);
        QCOMPARE(seen(window, window.table()->slotRect(6, 6).topLeft()), 0x0A3020u);  // card corners in the set's cloth
        window.chooseColour = [](QColor& colour) {
            colour = QColor(0x40, 0x50, 0x60);
            return true;
        };
        window.action("Background1")->trigger();
        // The colour chosen just now is stored but must not show yet. It appears as 0x405060 only
        // after the option is switched off again.
        QCOMPARE(window.table()->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0x0A3020u);
        window.action("Amigacolors1")->trigger();
        QCOMPARE(window.table()->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0x405060u);

        platform::MessageRecorder recorder;
        // With more than 300 characters the path is longer than the whole settings record of 274
        // bytes. It has to be refused with one message, and the set in use must stay in both the
        // settings and the pictures.
        const QString tooLong = file(QString(300, 'x') + ".vxc");
        window.chooseCardSet = [&] { return tooLong.toStdString(); };
        window.action("Opencardset1")->trigger();
        QCOMPARE(recorder.messages().size(), size_t{1});
        QCOMPARE(QString::fromStdString(window.model().settings.CardSetName()), amiga);
        QVERIFY(window.model().pictures.colours().kind == cardset::Variant::Amiga);
    }

    void helpShowsThePageOfTheStartFolderAndNothingWithoutIt() {
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment());
        // Help opens as a top-level window of its own, so such windows are counted by the start of
        // their names, and closed ones are left out.
        auto helpWindows = [] {
            int count = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                count += widget->objectName().startsWith("HelpWindow") && widget->isVisible();
            return count;
        };
        // The page does not exist yet, so nothing may open.
        window.action("Help2")->trigger();
        QCOMPARE(helpWindows(), 0);
        QFile page(file("vadi.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><title>How to play</title><body>Klondike</body></html>");
        page.close();
        QDir::setCurrent(QDir::tempPath());  // the start folder counts, not the current one
        window.action("Help2")->trigger();
        QCOMPARE(helpWindows(), 1);
        // Asked again, the page already open comes to the front; pages do not pile up.
        window.action("Help2")->trigger();
        QCOMPARE(helpWindows(), 1);
    }

    // Our own options hold across starts, from "Preferences.ini"; with the table fitted to the
    // window, so does the window's size. Where nothing may be saved the player hears so once.
    void ourOwnOptionsKeepTheirStateAcrossStarts() {
        writeSettings(file("Vadi.ini"), usualSettings());
        // All four are toggles that start switched off, so one trigger turns each of them on.
        const char* const options[] = {"ShowDealNumber1", "WinnableOnly1", "ShowWinnable1", "FitTable1"};
        {
            MainWindow window(environment());
            showAndSettle(window);
            for (const char* option : options) {
                QVERIFY2(!window.action(option)->isChecked(), option);
                window.action(option)->trigger();
            }
            // The size is set after the fit option is on, because only then is the window's size
            // kept for the next start.
            window.resize(900, 650);
            // The window is closed and destroyed at the end of this block, so the next one can
            // know the options only from the file.
            QVERIFY(window.close());
        }
        MainWindow window(environment());
        for (const char* option : options) QVERIFY2(window.action(option)->isChecked(), option);
        // Besides the check marks, each option's effect is tested: the number in the title, the
        // search for winnable deals, the extra panel and the table that follows the window.
        const QString deal = QString::number(window.model().table.state().DealNumber);
        QVERIFY(window.windowTitle().contains(deal));
        QVERIFY(window.model().newDeals().winnableOnly());
        QVERIFY(window.findChild<QLabel*>("WinnablePanel"));
        QVERIFY(window.table()->fitsToWindow());
        QCOMPARE(window.size(), QSize(900, 650));
        window.action("ShowDealNumber1")->trigger();
        QVERIFY(!window.windowTitle().contains(deal));
        // A third window reads the file while the second is still open, so the changed option must
        // have been saved when it was triggered and not at closing.
        QVERIFY(!MainWindow(environment()).action("ShowDealNumber1")->isChecked());

        platform::MessageRecorder recorder;
        // The second argument gives the reason why this folder takes no saves. Four options are
        // triggered and each would be saved, but the reason is shown once only.
        MainWindow readOnly(environment(), game::StartupFolder(folder_->path().toStdString(), "no saves here"));
        for (const char* option : options) readOnly.action(option)->trigger();
        QCOMPARE(fixture::shownMessages(recorder), QStringList{"System error: no saves here"});
        QVERIFY2(readOnly.action("ShowDealNumber1")->isChecked(), "the choice holds for the run");
        // The same trigger turned this option off in the window above. A new start still finds it
        // on, so nothing was written.
        QVERIFY2(MainWindow(environment()).action("ShowWinnable1")->isChecked(), "the file is as it was");
    }

    // With Options > Resume game at start, a game left without quitting (killed) comes back as
    // it was at the next start, on the screen too, and its Redo still takes back its Undo.
    void aGameLeftMidPlayComesBackAtTheNextStart() {
        writeSettings(file("Vadi.ini"), usualSettings());
        // The preference is written by hand before the start, so the first window already runs
        // with it.
        std::ofstream(file("Preferences.ini").toStdString()) << "resume-game=yes\n";
        QImage left;
        QImage turned;
        {
            MainWindow window(environment());
            showAndSettle(window);
            for (int turn = 0; turn < 3; ++turn) {
                QTest::mouseClick(window.table(), Qt::LeftButton, {},
                                  slotCentre(window, 0, window.model().table.state().BaseRow));
            }
            // Two pictures are kept, after the third turn and after its Undo, and they have to
            // outlive the window. The second is what must come back, the first what Redo must lead
            // to.
            turned = window.table()->grab().toImage();
            window.action("Undo1")->trigger();
            left = window.table()->grab().toImage();
        }
        game::Environment later = environment();
        // The clock stands one day, 86,400 seconds, later. A new deal would take its number from
        // that time, so finding the old number proves that the game was resumed.
        later.now = [] { return kKnownDeal + 86400; };
        MainWindow window(later);
        showAndSettle(window);
        QCOMPARE(window.model().table.state().DealNumber, std::uint32_t(kKnownDeal));
        // Whole pictures can be compared because both windows were brought to the same size by the
        // same helper.
        QCOMPARE(window.table()->grab().toImage(), left);
        QVERIFY(window.action("ResumeGame1")->isChecked());
        QVERIFY(window.action("Undo1")->isEnabled());
        QVERIFY(window.action("Redo1")->isEnabled());
        window.action("Redo1")->trigger();
        QCOMPARE(window.table()->grab().toImage(), turned);
    }

    void ctrlZPutsADraggedCardBackAndUndoAndRedoAreOnlyOfferedWithAStepToTake() {
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment());
        auto& state = engine::TableTestAccess::state(window.model().table);
        state.Tableau[4][4] = cardnotation::card("2D");
        state.Tableau[2][2] = cardnotation::card("3S");
        showAndSettle(window);
        // Keyboard shortcuts reach only the active window, so the test waits for that before it
        // sends any keys.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAction* undo = window.action("Undo1");
        QVERIFY(!undo->isEnabled());
        auto shown = [&](int column, int row) {
            return onScreen(window).pixel(window.table()->mapTo(&window, slotCentre(window, column, row))) & 0xFFFFFF;
        };
        QWidget* table = window.table();
        QTest::mousePress(table, Qt::LeftButton, {}, slotCentre(window, 4, 4));
        QVERIFY(!undo->isEnabled());  // not while the card is in the air
        QTest::mouseRelease(table, Qt::LeftButton, {}, slotCentre(window, 2, 3));
        QCOMPARE(shown(2, 3), pictureColour(cardnotation::card("2D") + 1));
        QVERIFY(undo->isEnabled());

        // Set by hand so that the Undo below has something to clear: a game with a step taken back
        // no longer counts for the high scores.
        state.HighScoreEligible = 1;
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(state.Tableau[4][4]), cardnotation::card("2D"));
        QCOMPARE(int(state.Tableau[2][3]), int(engine::kNoCard));
        QCOMPARE(shown(4, 4), pictureColour(cardnotation::card("2D") + 1));
        QCOMPARE(shown(2, 3), pictureColour(cardnotation::card("3S") + 1));  // the card above shows through again
        QCOMPARE(int(state.HighScoreEligible), 0);
        QVERIFY(!undo->isEnabled());

        // Both Redo keys take the Undo back, on the screen too.
        QAction* redo = window.action("Redo1");
        for (const QKeyCombination redoKey : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
            QVERIFY(redo->isEnabled());
            QTest::keyClick(&window, redoKey.key(), redoKey.keyboardModifiers());
            QCOMPARE(int(state.Tableau[2][3]), cardnotation::card("2D"));
            QCOMPARE(shown(2, 3), pictureColour(cardnotation::card("2D") + 1));
            QVERIFY(!redo->isEnabled());
            QVERIFY(undo->isEnabled());
            // Each round ends with another Undo, so the next key again has a step to redo. After
            // the last round one step is still waiting.
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        }

        QTest::mouseClick(table, Qt::LeftButton, {}, slotCentre(window, 0, state.BaseRow));  // a stock turn
        QVERIFY(undo->isEnabled());
        // A new move drops the step that was waiting, as it no longer follows from the position on
        // the table.
        QVERIFY(!redo->isEnabled());
        window.action("Restart1")->trigger();
        QVERIFY(!undo->isEnabled());
    }

    // Every card is home but the King of hearts, alone on pile 0; the next two clicks win.
    static void oneMoveFromWinning(MainWindow& window, std::int32_t score) {
        engine::TableTestAccess::layOutOneMoveFromWinning(window.model().table);
        auto& state = engine::TableTestAccess::state(window.model().table);
        // Score, time and the time panel are written together, because the panel does not follow a
        // change made behind its back. A high score entry is later expected to carry this time.
        state.Score = score;
        state.ElapsedSeconds = 95;
        window.showTime("95");
    }

    // Closes the modal end-game screen as soon as it shows, and tells whether it did.
    static void closeEndGameWhenShown(bool& shown) {
        // The timer must be started before the click that wins, since that click does not return
        // while the modal screen is open. The screen's own event loop then runs the timer. If no
        // such screen is active, it does nothing and shown stays as it was.
        QTimer::singleShot(0, [&shown] {
            if (auto* screen = qobject_cast<game::EndGame*>(QApplication::activeModalWidget())) {
                shown = true;
                screen->accept();
            }
        });
    }

    void winsLeadToTheHighScoresOrTheEndGameScreen_data() {
        QTest::addColumn<bool>("eligible");
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<bool>("nameEntry");
        // The winning move adds 10 points. From 310 the score becomes 320, which takes second
        // place after 350; from 0 it becomes 10, which is too low for the table.
        QTest::newRow("eligible and ranked") << true << 310 << true;
        QTest::newRow("eligible, too low") << true << 0 << false;
        QTest::newRow("not eligible") << false << 310 << false;
    }
    void winsLeadToTheHighScoresOrTheEndGameScreen() {
        QFETCH(bool, eligible);
        QFETCH(int, scoreBefore);
        QFETCH(bool, nameEntry);
        auto record = usualSettings();
        record.setDragAndDrop(engine::InputMode::CardSelect);
        record.setScoreSetting(engine::ScoreMode::Normal);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        window.resize(700, 700);
        window.show();
        oneMoveFromWinning(window, scoreBefore);
        engine::TableTestAccess::state(window.model().table).HighScoreEligible = eligible ? 1 : 0;
        bool endGameShown = false;
        closeEndGameWhenShown(endGameShown);
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 0, 0));
        // The first click picks the King up and the second one sends it home, which ends the game.
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 0, 0));
        QCOMPARE(int(window.model().table.state().Foundations[2]), 50);
        QCOMPARE(window.panelText(1), QString::number(scoreBefore + 10));
        QVERIFY(!window.clockRunning());
        // Exactly one of the two screens follows a win: the name entry for an eligible score that
        // ranks, the end-game screen for everything else.
        QCOMPARE(endGameShown, !nameEntry);
        auto* scores = window.findChild<game::HighScore*>();
        QCOMPARE(scores != nullptr && scores->isVisible(), nameEntry);
        if (nameEntry) {
            // The high score window must not block, or the test would never have got past the
            // winning click.
            QVERIFY(!scores->isModal());
            QCOMPARE(QString::fromStdString(window.highScores().score(1)), QString("320"));  // second after 350
            QCOMPARE(QString::fromStdString(window.highScores().time(1)), QString("95"));
        }
    }

    void aWonQuatroGameShowsTheEndGameScreenThenTakesNoMoreClicks() {
        auto record = usualSettings();
        record.setVariantSetting(engine::GameVariant::Quatro);
        writeSettings(file("Vadi.ini"), record);
        MainWindow window(environment());
        window.resize(700, 700);
        window.show();
        auto& state = engine::TableTestAccess::state(window.model().table);
        // Every border cell but (3, 3) holds its face card; a King goes there.
        struct Cell {
            int column, row;
            const char* card;
        };
        // Eleven of the twelve border cells are filled, and "--" leaves the last one empty.
        // Columns and rows are those of the grid, so (3, 3) is clicked below as slot (5, 3).
        const Cell border[12] = {{0, 0, "KC"}, {3, 0, "KD"}, {0, 3, "KH"}, {1, 0, "QC"}, {2, 0, "QD"}, {1, 3, "QH"},
                                 {2, 3, "QS"}, {0, 1, "JC"}, {0, 2, "JD"}, {3, 1, "JH"}, {3, 2, "JS"}, {3, 3, "--"}};
        for (auto& pile : state.Tableau) std::fill(std::begin(pile), std::end(pile), engine::kNoCard);
        for (const Cell& cell : border) state.Tableau[cell.column][cell.row] = cardnotation::card(cell.card);
        // The King of spades is the card in hand and the only face card missing from the border,
        // so placing it wins.
        state.Waste[0] = cardnotation::card("KS");
        bool endGameShown = false;
        closeEndGameWhenShown(endGameShown);
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 5, 3));
        QVERIFY(endGameShown);
        QCOMPARE(int(state.QuatroOver), 1);
        const auto before = state.Waste[0];
        // This slot is an empty cell inside the grid, and an unchanged card in hand shows that the
        // finished game ignores the click.
        QTest::mouseClick(window.table(), Qt::LeftButton, {}, slotCentre(window, 3, 1));
        QCOMPARE(state.Waste[0], before);
    }

    void saveSettingsWritesTheLiveRecordIntoTheStartFolder() {
        writeSettings(file("Vadi.ini"), usualSettings());
        MainWindow window(environment());
        window.action("Easy1")->trigger();
        // Sound is on at the start, so this trigger turns it off. Together with the level it gives
        // two changes that exist only in memory until the save.
        window.action("Soundon1")->trigger();
        QDir::setCurrent(QDir::tempPath());  // the card-set dialog may have moved away
        window.action("SaveSettings1")->trigger();
        QFile saved(file("Vadi.ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes.size(), 274);
        // The two bytes checked are those that the menu changes above must have altered in the
        // file.
        QCOMPARE(bytes.at(256), 'A');
        QCOMPARE(bytes.at(268), '0');
        // The save must go into the file that was read. A second spelling is accepted only where
        // both names lead to the same file, as on a file system that ignores case.
        QVERIFY(!QFile::exists(file("vadi.ini")) || QFileInfo(file("vadi.ini")) == QFileInfo(file("Vadi.ini")));
    }
};

// Creates no application object, so the caller must have made one before any window can be built.
// The result is that of Qt Test, 0 when every test passed.
int runGameWindowTests(int argc, char** argv) {
    GameWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "game_window_test.moc"
