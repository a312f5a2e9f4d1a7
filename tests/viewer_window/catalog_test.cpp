/*
 * Drives the KaartSets dialog against card-set files in a temporary folder and checks its list,
 * the facts and preview of the selected set, how it closes, and the shortened copy StripClick()
 * writes. The files are written once, and each test starts in their folder, because the dialog
 * lists the process's current folder. Widgets are found by object name. An injected chooser takes
 * the place of the save dialog: it returns savedTo_ and logs the offered name in askedFor_. Tests
 * that add files to the shared folder remove them again, since others expect exactly four entries.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/message.h"
#include "platform/save_fault.h"
#include "tests/support/current_folder.h"
#include "tests/support/set_writer.h"
#include "tests/support/text_fit.h"
#include "viewer/window/kaart_sets.h"
#include "viewer/window/save_path_choice.h"
#include "tests/windows/test_classes.h"
#include "viewer_window_tests.h"

using viewer::KaartSets;

namespace {

// Pictures alternate between code 0 and code 1, so even ones take 0x204060 and odd ones white.
// With cardLength left at 0, the tests expect a picture's natural size: 88 * 130 * 6 / 8 = 8580
// bytes for 6 planes and 11440 for 8.
fixture::Bytes amigaSet(int planes, bool ham, int cardCount, std::uint32_t cardLength = 0) {
    fixture::AmigaSet set;
    set.planes = planes;
    set.ham = ham;
    set.cardCount = cardCount;
    set.cardLength = cardLength;
    set.palette = {0x204060, 0xFFFFFF};
    for (int n = 0; n < cardCount; ++n) set.pictures.push_back(fixture::Codes(fixture::kPixels, n % 2));
    return fixture::amigaSet(set);
}

// Turns a Qt path into the bytes the file system sees, so that raw Latin-1 bytes can be appended
// to it.
QByteArray local(const QString& path) {
    return QFile::encodeName(path);
}

// Reads through std::ifstream because the path may hold bytes that QFile would encode differently.
// A file that cannot be opened yields an empty array, which the size checks then catch.
QByteArray contentsOf(const QByteArray& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace

class CatalogTest : public QObject {
    Q_OBJECT

private:
    // Refilled by init() and emptied by cleanup(), so that a test may change the current folder
    // without disturbing the next one.
    std::optional<fixture::CurrentFolder> current_;
    QTemporaryDir root_;
    // Holds four files that are listed and the subfolder "empty", which must not appear in the
    // list.
    QString folder_;
    QByteArray latin_;         // a folder named "café" in Latin-1, which Qt cannot name
    QByteArray savedTo_;       // what the save chooser answers
    QByteArrayList askedFor_;  // the names it was offered

    // The string is the widget's object name, and findChild() also checks the type, so renaming a
    // widget or changing its class makes these helpers return null.
    QListWidget* sets(KaartSets& k) { return k.findChild<QListWidget*>("Sets"); }
    QLineEdit* field(KaartSets& k, const char* name) { return k.findChild<QLineEdit*>(name); }
    QWidget* widget(KaartSets& k, const char* name) { return k.findChild<QWidget*>(name); }
    QImage preview(KaartSets& k) { return k.findChild<QLabel*>("PreView")->pixmap().toImage(); }
    // savedTo_ is read when the dialog asks, not when the chooser is made, so a test can set it
    // after building the dialog. An empty answer stands for a cancelled dialog.
    KaartSets::SaveChooser chooser() {
        return [this](QWidget*, const std::string& name) {
            askedFor_ << bytes(name);
            return savedTo_.toStdString();
        };
    }
    // Changes the row through the list widget rather than selectEntry(), so the dialog has to
    // notice the change itself. A failed QVERIFY2 leaves only this helper; the calling test runs
    // on with the old selection.
    void select(KaartSets& k, const QString& name) {
        const QList<QListWidgetItem*> found = sets(k)->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        sets(k)->setCurrentItem(found.first());
    }
    // Shows the dialog modally, does `act` once it shows, and returns how it closed.
    int runModal(KaartSets& k, const std::function<void()>& act) {
        // The timer is queued before exec() blocks and fires inside its event loop. If `act`
        // leaves the dialog open, done(-1) ends the loop with a code that is neither Accepted nor
        // Rejected, so the test fails instead of hanging.
        QTimer::singleShot(0, &k, [&] {
            act();
            if (k.isVisible()) k.done(-1);
        });
        return k.exec();
    }

private slots:
    // The shared files cover a PC set, Amiga sets of 60 and 59 cards, extensions in both letter
    // cases, and a file with a listed extension that is no card set.
    void initTestCase() {
        QVERIFY(root_.isValid());
        folder_ = root_.filePath("sets");
        QVERIFY(QDir().mkpath(folder_ + "/empty"));
        writeSolidSet(folder_ + "/b.vxc", 0x10);
        fixture::writeFile((folder_ + "/A.vexa").toStdString(), amigaSet(6, true, 60));
        fixture::writeFile((folder_ + "/c.VXC").toStdString(), amigaSet(8, false, 59));
        QFile notes(folder_ + "/notes.vxc");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("these are no pictures");

        // The byte E9 on its own is not valid UTF-8, so the folder is made with std::filesystem,
        // which takes the bytes as they are.
        latin_ = local(root_.path()) + "/caf\xE9";
        QVERIFY(std::filesystem::create_directory(latin_.toStdString()));
        writeSolidSet((latin_ + "/b.vxc").toStdString(), 0x10);
        fixture::writeFile((latin_ + "/Caf\xE9.vexa").toStdString(), amigaSet(8, false, 70));
    }
    // QTemporaryDir cannot see these names to remove them.
    void cleanupTestCase() { std::filesystem::remove_all(latin_.toStdString()); }
    // askedFor_ is emptied here but savedTo_ is not, so a test that calls StripClick() with this
    // chooser must set its own answer first.
    void init() {
        current_.emplace(folder_.toStdString());
        askedFor_.clear();
    }
    void cleanup() { current_.reset(); }

    void listsTheFolderSortedAndSelectsTheCurrentSet() {
        KaartSets k(nullptr, chooser());
        QCOMPARE(k.windowTitle(), QString("Cardsets"));
        QCOMPARE(k.size(), QSize(417, 354));
        QCOMPARE(k.ListCardSets("/x/c.vxc"), 2);
        QStringList names;
        for (int i = 0; i < k.entryCount(); ++i) names << QString::fromStdString(k.entryName(i));
        QCOMPARE(names, QStringList({"A.vexa", "b.vxc", "c.VXC", "notes.vxc"}));
        QCOMPARE(k.selectedEntry(), 2);
        // Only the file-name part counts, and it must match whole.
        QCOMPARE(k.ListCardSets("/c.vxc/a.vex"), 0);
        // A result of 0 is also what a match on the first entry would give; selectedEntry() at -1
        // tells the two apart.
        QCOMPARE(k.selectedEntry(), -1);
        QCOMPARE(k.ListCardSets(""), 0);
    }

    void showsTheFactsOfTheSelectedSet() {
        struct Expected {
            const char* name;
            const char* type;
            const char* cards;
            const char* colours;
            bool lengthsShown;
            bool stripShown;
            bool preview;
        };
        // The order matters: notes.vxc follows a set with all its facts filled in, so text,
        // lengths or a preview left over from that set would be noticed. The Strip button needs
        // more than 59 cards: c.VXC with 59 does not show it, A.vexa with 60 does.
        const Expected expected[] = {
            {"b.vxc", "PC", "57", "256", false, false, true},
            {"A.vexa", "Amiga", "60", "HAM6", true, true, true},
            {"c.VXC", "Amiga", "59", "256", true, false, true},
            {"notes.vxc", "Unknown", "", "", false, false, false},
        };
        KaartSets k(nullptr, chooser());
        k.ListCardSets("");
        // isVisible() is false for the children of a hidden window, so the visibility checks need
        // the dialog on screen.
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        for (const Expected& e : expected) {
            select(k, e.name);
            QCOMPARE(field(k, "TypeSet")->text(), QString(e.type));
            QCOMPARE(field(k, "NrCards")->text(), QString(e.cards));
            QCOMPARE(field(k, "NrColors")->text(), QString(e.colours));
            for (const char* length : {"CardLength", "CardSetLength", "CardLengthLab", "CardSetLengthLab"}) {
                QCOMPARE(widget(k, length)->isVisible(), e.lengthsShown);
            }
            QCOMPARE(widget(k, "Strip")->isVisible(), e.stripShown);
            QCOMPARE(!preview(k).isNull(), e.preview);
        }
        select(k, "A.vexa");
        QCOMPARE(field(k, "CardLength")->text(), QString("8580"));
        // The length counts palette and pictures but not the 22-byte header: 16 colours of 3 bytes
        // and 60 pictures make 48 + 514800 = 514848.
        QCOMPARE(field(k, "CardSetLength")->text(), QString::number(3 * 16 + 60 * 8580));
        QCOMPARE(preview(k).size(), QSize(88, 130));
        // Picture 3 uses code 1, the white palette entry; the mask drops the alpha byte.
        QCOMPARE(preview(k).pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);  // the first face, picture 3
        k.hide();
    }

    // The widest facts a set can show: 255 pictures, the longest lengths an Amiga header
    // holds, and a direct-colour PC set's 65536 colours. Every caption and fact shows whole
    // and clear of its neighbours, the captions where they always were, the fields one
    // column that keeps its right edge.
    void everyCaptionAndFactShowsWholeBesideItsField() {
        QTemporaryDir wide;
        fixture::Bytes amiga = amigaSet(8, false, 60);
        // Two big-endian 32-bit values, written from offset 4 on: 0x00FFFFFF is 16777215 and
        // 0x0000FFFF is 65535.
        const std::uint8_t longest[] = {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF};
        std::copy(std::begin(longest), std::end(longest), amiga.begin() + 4);  // card-set and card lengths
        // Byte 21 is the card count, and 255 is the most one byte holds. The file still has 60
        // pictures, so the number shown must come from the header.
        amiga[21] = 255;
        fixture::writeFile(wide.filePath("amiga.vxc").toStdString(), amiga);
        fixture::writeFile(wide.filePath("pc.vxc").toStdString(), fixture::pcDirectSet(fixture::testPictures(57)));
        // The switch must come before ListCardSets(), which reads whatever folder is current at
        // that moment.
        current_.emplace(wide.path().toStdString());
        KaartSets k(nullptr, chooser());
        k.ListCardSets("");
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));

        select(k, "amiga.vxc");
        QCOMPARE(field(k, "NrCards")->text(), QString("255"));
        QCOMPARE(field(k, "CardLength")->text(), QString("65535"));
        QCOMPARE(field(k, "CardSetLength")->text(), QString("16777215"));
        QVERIFY(widget(k, "Strip")->isVisible());
        // Comparing the joined list with an empty string puts the offending texts into the failure
        // message.
        QCOMPARE(fixture::textsNotShownWhole(k).join("; "), QString());
        select(k, "pc.vxc");
        QCOMPARE(field(k, "NrColors")->text(), QString("65536"));
        QCOMPARE(fixture::textsNotShownWhole(k).join("; "), QString());

        const struct {
            const char* label;
            int labelTop;
            const char* field;
            int fieldTop;
        } rows[] = {{"Label1", 32, "NrCards", 24},
                    {"Label2", 56, "NrColors", 48},
                    {"Label3", 80, "TypeSet", 72},
                    {"CardLengthLab", 104, "CardLength", 96},
                    {"CardSetLengthLab", 128, "CardSetLength", 120}};
        for (const auto& row : rows) {
            QCOMPARE(widget(k, row.label)->pos(), QPoint(8, row.labelTop));
            const QRect box = field(k, row.field)->geometry();
            QCOMPARE(box.top(), row.fieldTop);
            QCOMPARE(box.height(), 21);
            // QRect::right() is one less than x + width, so the sum is used; the shared right edge
            // is 201. The left edge may lie further right than 104 but must be the same for all
            // five fields.
            QCOMPARE(box.x() + box.width(), 104 + 97);
            QCOMPARE(box.x(), field(k, "NrCards")->x());
            QVERIFY(box.x() >= 104);
        }
        k.hide();
    }

    void okAndDoubleClickAccept_OrCancelAnEmptyList() {
        KaartSets k(nullptr, chooser());
        k.ListCardSets("");
        k.selectEntry(1);
        QCOMPARE(runModal(k, [&] { QTest::mouseClick(k.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); }),
                 int(QDialog::Accepted));
        // The dialog is run again without listing the folder anew, and entry 1, b.vxc, must still
        // be selected with its facts shown.
        QCOMPARE(runModal(k,
                          [&] {
                              QCOMPARE(k.findChild<QLabel*>("NrSets")->text(), QString("4"));
                              QCOMPARE(field(k, "TypeSet")->text(), QString("PC"));
                              QListWidget* list = sets(k);
                              // visualItemRect() gives viewport coordinates, so the mouse events
                              // go to the viewport and not to the list itself.
                              const QRect entry = list->visualItemRect(list->item(2));
                              QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
                              QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
                          }),
                 int(QDialog::Accepted));
        QCOMPARE(k.selectedEntry(), 2);

        // With nothing to choose, the OK button must close the dialog as Rejected, so that a
        // caller does not go on to use an entry that does not exist.
        QVERIFY(QDir::setCurrent(folder_ + "/empty"));
        QCOMPARE(k.ListCardSets(""), 0);
        QCOMPARE(runModal(k,
                          [&] {
                              QCOMPARE(k.findChild<QLabel*>("NrSets")->text(), QString("0"));
                              QTest::mouseClick(k.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
                          }),
                 int(QDialog::Rejected));
    }

    void stripPrefsWritesTheShortenedCopy() {
        fixture::writeFile((folder_ + "/long.vexa").toStdString(), amigaSet(8, false, 70));
        fixture::writeFile((folder_ + "/own.vexa").toStdString(), amigaSet(8, false, 70));
        KaartSets k(nullptr, chooser());
        k.ListCardSets("");
        const platform::MessageRecorder messages;

        select(k, "long.vexa");
        savedTo_ = local(folder_ + "/short.vxc");
        k.StripClick();
        QCOMPARE(askedFor_, QByteArrayList({"long.vexa"}));
        const QByteArray copy = contentsOf(savedTo_);
        // Of 70 pictures 59 remain: 22 + 768 + 59 * 11440 = 675750. The card count in byte 21 must
        // be lowered to match, or it would promise eleven pictures the copy lacks.
        QCOMPARE(copy.size(), 675750);
        QCOMPARE(int(copy[21]), 59);
        // The source must keep its full 801590 bytes, with all 70 pictures.
        QCOMPARE(contentsOf(local(folder_ + "/long.vexa")).size(), 22 + 768 + 70 * 11440);

        // The entry's own file may be chosen.
        select(k, "own.vexa");
        savedTo_ = local(folder_ + "/own.vexa");
        // Source and target are one file here, so the pictures must be read before the old file is
        // replaced, or the result could not reach its full size.
        k.StripClick();
        QCOMPARE(contentsOf(savedTo_).size(), 675750);

        // A cancelled save dialog writes nothing.
        savedTo_.clear();
        k.StripClick();
        QVERIFY(messages.messages().empty());
        QVERIFY(QFile::remove(folder_ + "/long.vexa") && QFile::remove(folder_ + "/own.vexa") &&
                QFile::remove(folder_ + "/short.vxc"));
    }

    void namesThatAreNotUtf8AreListedShownAndStripped() {
        // QDir::setCurrent() takes a QString and could not reach this folder.
        std::filesystem::current_path(latin_.toStdString());
        KaartSets k(nullptr, chooser());
        QCOMPARE(k.ListCardSets("/x/caf\xE9.vexa"), 1);
        // entryName() must keep the raw byte, because the file can only be opened under its real
        // name; the list text shows U+FFFD in its place.
        QCOMPARE(bytes(k.entryName(1)), QByteArray("Caf\xE9.vexa"));
        const QString shown = QString("Caf") + QChar::ReplacementCharacter + ".vexa";
        QCOMPARE(sets(k)->item(1)->text(), shown);

        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QCOMPARE(field(k, "TypeSet")->text(), QString("Amiga"));
        QCOMPARE(field(k, "NrCards")->text(), QString("70"));
        QVERIFY(widget(k, "Strip")->isVisible());
        QCOMPARE(preview(k).size(), QSize(88, 130));
        k.hide();

        savedTo_ = latin_ + "/short \xE9t\xE9.vxc";
        k.StripClick();
        QCOMPARE(askedFor_, QByteArrayList({"Caf\xE9.vexa"}));
        QCOMPARE(contentsOf(savedTo_).size(), 675750);
        // The copy has to go, because the directory count at the end of this test expects just the
        // two sets.
        QVERIFY(std::filesystem::remove(savedTo_.toStdString()));

        // The save dialog's own answer: the offered name, in the current folder, is the
        // set's own file, which the copy replaces; nothing else is written.
        KaartSets withDialog;
        withDialog.ListCardSets("");
        withDialog.selectEntry(1);
        // StripClick() blocks in its modal dialog, so the timer that accepts it is queued first.
        // invokeMethod() calls the slot by name and needs neither the dialog's class nor public
        // access to it.
        QTimer::singleShot(0, &withDialog, [] {
            QVERIFY(QApplication::activeModalWidget());
            QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept");
        });
        const platform::MessageRecorder messages;
        withDialog.StripClick();
        QVERIFY(messages.messages().empty());
        QCOMPARE(contentsOf(latin_ + "/Caf\xE9.vexa").size(), 675750);
        // b.vxc and the replaced set make two. A third entry would be a leftover temporary file or
        // a copy saved under the displayed name, with U+FFFD in it.
        QCOMPARE(std::distance(std::filesystem::directory_iterator("."), {}), 2);
    }

    // Each row pairs a path as a file dialog returns it, with U+FFFD where a byte could not be
    // decoded, with the bytes it must stand for. Qt Test runs the function of the same name once
    // for each row.
    void dialogAnswersMeanTheBytesTheyShow_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("meant");
        const QString cafe = QString("caf") + QChar::ReplacementCharacter;
        QTest::newRow("folder and name as offered")
            << root_.path() + "/" + cafe + "/" + cafe + ".vxc" << local(root_.path()) + "/caf\xE9/caf\xE9.vxc";
        QTest::newRow("relative to the current folder") << "./" + cafe + ".vxc" << latin_ + "/caf\xE9.vxc";
        // A newly typed name has no original bytes to recover, so it is encoded as UTF-8, é
        // becoming C3 A9, while the folder part still maps back to its E9 byte.
        QTest::newRow("a name of its own")
            << root_.path() + "/" + cafe + "/d\u00e9j\u00e0.vxc" << latin_ + "/d\xC3\xA9j\xC3\xA0.vxc";
        QTest::newRow("the offered name in another folder")
            << root_.path() + "/" + cafe + ".vxc" << local(root_.path()) + "/caf\xE9.vxc";
    }
    void dialogAnswersMeanTheBytesTheyShow() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, meant);
        std::filesystem::current_path(latin_.toStdString());
        QCOMPARE(bytes(viewer::localPathOfAnswer(answer, latin_.toStdString(), "caf\xE9.vxc")), meant);
    }

    // The message depends on the step that fails: ReadPermissions and CreateTemporary count as
    // opening, Write, Sync and Rename as writing. The step is stored as an int, and QFETCH must
    // ask for that same type.
    void stripPrefsThatCannotWriteLeavesTheOldFile_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("permissions") << int(platform::SaveStep::ReadPermissions) << "Error opening vxc file !!";
        QTest::newRow("temporary file") << int(platform::SaveStep::CreateTemporary) << "Error opening vxc file !!";
        QTest::newRow("write") << int(platform::SaveStep::Write) << "Error writing vxc file !!";
        QTest::newRow("sync") << int(platform::SaveStep::Sync) << "Error writing vxc file !!";
        QTest::newRow("rename") << int(platform::SaveStep::Rename) << "Error writing vxc file !!";
    }
    void stripPrefsThatCannotWriteLeavesTheOldFile() {
        QFETCH(int, step);
        QFETCH(QString, message);
        const QString target = folder_ + "/old.vxc";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old set");
        old.close();
        fixture::writeFile((folder_ + "/long.vexa").toStdString(), amigaSet(8, false, 70));

        KaartSets k(nullptr, chooser());
        k.ListCardSets("");
        select(k, "long.vexa");
        savedTo_ = local(target);
        const platform::MessageRecorder messages;
        {
            // The fault exists only around StripClick(), so that it cannot touch the checks below
            // or later saves.
            const platform::SaveFault fault(static_cast<platform::SaveStep>(step));
            k.StripClick();
        }
        QCOMPARE(messages.messages().size(), size_t(1));
        QCOMPARE(QString::fromStdString(messages.messages()[0].text), message);
        QCOMPARE(QString::fromStdString(messages.messages()[0].caption), QString("System error"));
        QCOMPARE(contentsOf(local(target)), QByteArray("old set"));
        // Looks for leftovers named after the target with a further suffix; a failed save must
        // clear up its temporary file.
        QVERIFY(QDir(folder_).entryList({"old.vxc.*"}, QDir::Files).isEmpty());
        QVERIFY(QFile::remove(target) && QFile::remove(folder_ + "/long.vexa"));
    }

    void stripPrefsRefusesACopyItCannotMakeWhole() {
        struct Case {
            const char* name;
            fixture::Bytes file;
            const char* message;
        };
        // A shortened copy needs the first 675750 bytes of this file. Cut at 600000, it has only
        // 52 of the 59 pictures whole.
        fixture::Bytes cut = amigaSet(8, false, 70);
        cut.resize(600000);
        const Case cases[] = {
            {"too long pictures", amigaSet(8, false, 60, 15300), "Cardset too large to strip !!"},
            {"file cut short", cut, "Cardset file shorter than its pictures, not stripped !!"},
        };
        for (const Case& c : cases) {
            fixture::writeFile((folder_ + "/refused.vexa").toStdString(), c.file);
            KaartSets k(nullptr, chooser());
            k.ListCardSets("");
            select(k, "refused.vexa");
            savedTo_ = local(folder_ + "/never.vxc");
            const platform::MessageRecorder messages;
            k.StripClick();
            QCOMPARE(messages.messages().size(), size_t(1));
            QCOMPARE(QString::fromStdString(messages.messages()[0].text), QString(c.message));
            QVERIFY(!std::filesystem::exists(savedTo_.toStdString()));
        }
        // Both refusals must come before a file name is asked for. The list gathers over both
        // cases, since init() runs once for the whole function.
        QVERIFY(askedFor_.isEmpty());
        QVERIFY(QFile::remove(folder_ + "/refused.vexa"));
    }
};

// qExec() runs the private slots in the order they are declared and returns 0 when no test failed.
int runCatalogTests(int argc, char** argv) {
    CatalogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "catalog_test.moc"
