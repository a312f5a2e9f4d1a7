/*
 * Drives the card set dialog the way a user would, with mouse and key events on its child widgets,
 * and checks what it lists, previews and returns. One temporary tree of real and decoy files
 * serves all tests, and each test starts with that tree's main folder as the current folder,
 * because the dialog opens there and moves the current folder along as the user browses. Paths are
 * compared as bytes where names may not be valid UTF-8. Tests of accepting and cancelling run the
 * dialog's own blocking call and act from a timer inside it.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <optional>

#include "cardsetdialog/open_bestand.h"
#include "tests/support/current_folder.h"
#include "tests/support/set_writer.h"
#include "tests/windows/test_classes.h"

using cardsetdialog::OpenBestand;

namespace {

// Equal when both name the same folder, whatever links lie on the way.
bool sameFolder(const QString& a, const QString& b) {
    // Both paths must exist: canonicalFilePath gives an empty string for one that does not, and
    // two empty strings would count as the same folder.
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row) result << list->item(row)->text();
    return result;
}

// The folder list's entries from top to bottom, as the paths they open.
QStringList folderPaths(const QTreeWidget* tree) {
    QStringList paths;
    // itemBelow follows the rows as displayed, so entries under a collapsed folder are not
    // returned. An empty tree gives an empty list.
    for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = tree->itemBelow(item)) {
        paths << item->data(0, Qt::UserRole).toString();
    }
    return paths;
}

// Qt cannot name these: the file system's bytes, Latin-1 for "café" and "déjà".
const QByteArray kLatinFolder = "caf\xE9";
// A hex escape in C++ runs on for as long as hex digits follow. The j ends the first one here, as
// the dot does in the next name.
const QByteArray kLatinSubfolder = "d\xE9j\xE0";
const QByteArray kLatinSet = "caf\xE9.vxc";

// Turns a Qt path into the bytes the file system uses, the form in which the dialog's own paths
// are compared.
QByteArray localPath(const QString& path) {
    return QFile::encodeName(path);
}

// The dialog's paths, compared as bytes that a failed comparison prints.
QByteArray bytes(const std::string& path) {
    return QByteArray::fromStdString(path);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check returns from this function alone, though it marks the running test as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// Qt Test calls initTestCase once, then init and cleanup around every test and every data row, and
// cleanupTestCase at the end. The tree under root_ is shared, so a test that adds files has to
// remove them again. Q_OBJECT in a source file is why the moc output is included at the bottom.
class OpenBestandTest : public QObject {
    Q_OBJECT

private:
    // Optional so that init can build a new one before each test and cleanup can end it
    // afterwards.
    std::optional<fixture::CurrentFolder> current_;
    QTemporaryDir root_;
    QString folder_;  // the card sets and their neighbours
    // Kept for the whole run because the preview test compares the shown image with the second of
    // these pictures.
    std::vector<fixture::Picture> pictures_ = fixture::testPictures(57);

    // These helpers find widgets by object name, so the names are part of what the tests rely on:
    // after a renaming findChild returns null.
    QListWidget* files(OpenBestand& dialog) { return dialog.findChild<QListWidget*>("FileListBox1"); }
    QTreeWidget* folders(OpenBestand& dialog) { return dialog.findChild<QTreeWidget*>("DirectoryListBox1"); }
    QComboBox* drives(OpenBestand& dialog) { return dialog.findChild<QComboBox*>("DriveComboBox1"); }
    QPushButton* button(OpenBestand& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }
    QString selectedName(OpenBestand& dialog) {
        const QList<QListWidgetItem*> selected = files(dialog)->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }
    // A label without a picture gives a null image, which is how the tests recognise that no
    // preview is shown.
    QImage preview(OpenBestand& dialog) { return dialog.findChild<QLabel*>("PreImage")->pixmap().toImage(); }

    void clickFile(OpenBestand& dialog, const QString& name) {
        QListWidget* list = files(dialog);
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        // Items are painted on the viewport and visualItemRect uses its coordinates, so the click
        // has to go there and not to the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    void doubleClickFolder(OpenBestand& dialog, const QString& path) { doubleClickFolder(dialog, localPath(path)); }
    void doubleClickFolder(OpenBestand& dialog, const QByteArray& path) {
        QTreeWidget* tree = folders(dialog);
        for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = tree->itemBelow(item)) {
            // The entries are compared as bytes, so a folder whose name is not valid UTF-8 can be
            // found as well.
            if (item->data(0, Qt::UserRole).toByteArray() != path) continue;
            // Scrolling moves the rows, so it has to come before the item's rectangle is read.
            tree->scrollToItem(item);
            // A double click arrives after the press and release of its first click.
            const QPoint centre = tree->visualItemRect(item).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
            // The double click opens the folder and changes the tree, so the loop must not go on
            // from this item.
            return;
        }
        // Percent encoding keeps the message readable for any name: the byte E9 is printed as %E9,
        // while slashes stay as they are.
        QFAIL(("no folder entry " + path.toPercentEncoding("/")).constData());
    }
    // Clicks land only on items that were laid out on screen.
    void show(OpenBestand& dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Runs choose() with `act` done once the dialog shows, and says whether `act` closed it.
    bool choose(OpenBestand& dialog, const std::function<void()>& act, bool* closed = nullptr) {
        bool closedByAct = false;
        // choose() blocks until the dialog closes, so the action is queued first and runs from the
        // dialog's event loop. The lambda refers to local variables, which stay alive because this
        // function is still waiting in choose().
        QTimer::singleShot(0, &dialog, [&] {
            act();
            closedByAct = !dialog.isVisible();
            // Without this the blocking call would not return when `act` leaves the dialog open,
            // for example after a failed check inside it. closedByAct is read before, so a test
            // can tell a real cancel from this forced one; both make choose() return false.
            if (!closedByAct) dialog.done(QDialog::Rejected);
        });
        const bool chosen = dialog.choose();
        if (closed) *closed = closedByAct;
        return chosen;
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        folder_ = root_.filePath("sets");
        QVERIFY(QDir().mkpath(folder_ + "/sub"));
        QVERIFY(QDir().mkpath(folder_ + "/empty"));
        // A folder with a card set's ending: it belongs in the folder list and must not turn up
        // among the files.
        QVERIFY(QDir().mkpath(folder_ + "/decoy.vxc"));
        fixture::writeFile((folder_ + "/pc.vxc").toStdString(), fixture::pcDirectSet(pictures_));
        fixture::AmigaSet amiga;
        amiga.planes = 4;
        amiga.palette = {0, 0x111111, 0x222222, 0x333333, 0x444444};
        for (int n = 0; n < amiga.cardCount; ++n) {
            // Solid pictures in code n % 5, so the preview of picture 3 is 0x333333 all over.
            amiga.pictures.push_back(fixture::Codes(fixture::kPixels, static_cast<std::uint8_t>(n % 5)));
        }
        fixture::writeFile((folder_ + "/amiga.VEXA").toStdString(), fixture::amigaSet(amiga));
        fixture::writeFile((folder_ + "/sub/inner.vxc").toStdString(), fixture::pcDirectSet(pictures_));
        // This folder lies beside "sets", not in it, so the listings of the main folder stay
        // plain. It is made with std::filesystem, which takes the raw bytes.
        const QByteArray latin = localPath(root_.path()) + "/" + kLatinFolder;
        QVERIFY(std::filesystem::create_directories((latin + "/" + kLatinSubfolder).toStdString()));
        fixture::writeFile((latin + "/" + kLatinSet).toStdString(), fixture::pcDirectSet(pictures_));
        // The first three have card set endings in mixed case and must be listed although their
        // contents are no card set. The last two must be left out.
        for (const char* name : {"A.VXC", "b.vexa", "c.Vxc", "notes.txt", "set.vxc.bak"}) {
            writeFile(folder_ + "/" + name, "not a card set");
        }
        // No player's data folder unless a test makes one: the tester's own stays out.
        qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath("data")));
    }
    // QTemporaryDir cannot see these names to remove them.
    void cleanupTestCase() {
        // Runs while root_ still exists, so that the temporary folder can remove the rest when the
        // test object ends.
        std::filesystem::remove_all((localPath(root_.path()) + "/" + kLatinFolder).toStdString());
    }
    // Sets the starting folder anew each time, since several tests leave the current folder
    // somewhere else.
    void init() { current_.emplace(folder_.toStdString()); }
    void cleanup() { current_.reset(); }

    void showsTheCurrentFolderAndOnlyItsCardSetFiles() {
        OpenBestand dialog;
        QCOMPARE(dialog.windowTitle(), QString("Open"));
        QCOMPARE(dialog.size(), QSize(431, 302));
        QCOMPARE(button(dialog, "BitBtn1")->text(), QString("&OK"));
        QCOMPARE(button(dialog, "BitBtn2")->text(), QString("&Cancel"));
        QCOMPARE(texts(files(dialog)), QStringList({"A.VXC", "amiga.VEXA", "b.vexa", "c.Vxc", "pc.vxc"}));

        const QStringList paths = folderPaths(folders(dialog));
        // The list runs from the root down to the open folder and then shows its subfolders: the
        // root, the folder itself and three subfolders make at least five.
        QVERIFY(paths.size() >= 5);
        QCOMPARE(paths.first(), QDir::rootPath());
        QCOMPARE(paths.mid(paths.size() - 4),
                 QStringList({folder_, folder_ + "/decoy.vxc", folder_ + "/empty", folder_ + "/sub"}));
        QCOMPARE(folders(dialog)->currentItem()->data(0, Qt::UserRole).toString(), folder_);
        QCOMPARE(bytes(dialog.folder()), localPath(folder_));
        QCOMPARE(drives(dialog)->currentText(), QStorageInfo(folder_).rootPath());
    }

    void theViewersDialogHasStandardCaptionsAndAnUnstretchedPreview() {
        OpenBestand game;
        OpenBestand viewer(nullptr, cardsetdialog::kViewerOpenBestand);
        // The captions of standard buttons depend on the platform theme and the language, so the
        // expected texts are read from a real button box.
        const QDialogButtonBox standard(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(button(viewer, "BitBtn1")->text(), standard.button(QDialogButtonBox::Ok)->text());
        QCOMPARE(button(viewer, "BitBtn2")->text(), standard.button(QDialogButtonBox::Cancel)->text());
        QVERIFY(game.findChild<QLabel*>("PreImage")->hasScaledContents());
        QVERIFY(!viewer.findChild<QLabel*>("PreImage")->hasScaledContents());
        QCOMPARE(texts(files(viewer)), texts(files(game)));
    }

    void selectingAFileShowsItsFirstFace() {
        OpenBestand dialog;
        show(dialog);
        clickFile(dialog, "pc.vxc");
        const QImage pc = preview(dialog);
        QCOMPARE(pc.size(), QSize(88, 130));
        // Stops at the first wrong pixel and makes one check at the end in place of 11440.
        bool same = true;
        for (int y = 0; y < 130 && same; ++y) {
            for (int x = 0; x < 88 && same; ++x) {
                same = (pc.pixel(x, y) & 0xFFFFFF) == fixture::pcPrecision(pictures_[1][y * 88 + x]);
            }
        }
        QVERIFY(same);

        clickFile(dialog, "amiga.VEXA");
        const QImage amiga = preview(dialog);
        QCOMPARE(amiga.size(), QSize(88, 130));
        QCOMPARE(amiga.pixel(0, 0) & 0xFFFFFF, 0x333333u);
        QCOMPARE(amiga.pixel(87, 129) & 0xFFFFFF, 0x333333u);

        // The arrow keys select too; a file that is no card set shows nothing.
        QTest::keyClick(files(dialog), Qt::Key_Up);
        // A.VXC is the row above amiga.VEXA, and its text contents cannot be decoded, so the
        // earlier preview has to go.
        QCOMPARE(files(dialog)->currentItem()->text(), QString("A.VXC"));
        QVERIFY(preview(dialog).isNull());
        // No override cursor may be left behind, even after a file that failed to load.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void choosingAFolderMakesItCurrentAndListsIt() {
        OpenBestand dialog;
        show(dialog);
        clickFile(dialog, "pc.vxc");
        doubleClickFolder(dialog, folder_ + "/sub");
        QVERIFY(sameFolder(QDir::currentPath(), folder_ + "/sub"));
        QCOMPARE(bytes(dialog.folder()), localPath(folder_ + "/sub"));
        QCOMPARE(texts(files(dialog)), QStringList({"inner.vxc"}));
        // Going to another folder drops both the selection and the preview that belonged to it.
        QCOMPARE(selectedName(dialog), QString());
        QVERIFY(preview(dialog).isNull());
        QCOMPARE(folderPaths(folders(dialog)).last(), folder_ + "/sub");

        // Up the chain again by the parent's entry.
        doubleClickFolder(dialog, folder_);
        QVERIFY(sameFolder(QDir::currentPath(), folder_));
        QCOMPARE(texts(files(dialog)).size(), 5);
    }

    void choosingADriveOpensItsRoot() {
        OpenBestand dialog;
        const QString drive = QStorageInfo(folder_).rootPath();
        QVERIFY(drives(dialog)->findText(drive) >= 0);
        // Emitted by hand because a combo box sends textActivated for a user's choice and not when
        // code sets the index.
        emit drives(dialog)->textActivated(drive);
        QVERIFY(sameFolder(QDir::currentPath(), drive));
        // cleanPath takes off a trailing slash but keeps the one that is the root itself.
        QCOMPARE(bytes(dialog.folder()), localPath(QDir::cleanPath(drive)));
        QCOMPARE(folderPaths(folders(dialog)).contains(folder_), false);
    }

    // The player's data folder lies below a hidden folder the folder list does not show; the
    // drive list offers it while it is there.
    void theDriveListOffersThePlayersDataFolder() {
        // initTestCase pointed XDG_DATA_HOME at "data" under the temporary root, so this is where
        // the dialog looks during the tests.
        const QString player = root_.filePath("data/vadi95");
        const auto offered = [this](OpenBestand& dialog, const QString& folder) {
            return drives(dialog)->findData(localPath(folder)) >= 0;
        };
        OpenBestand before;
        QVERIFY(!offered(before, player));

        // The folder has to be there before the next dialog is built, which is then expected to
        // offer it.
        QVERIFY(QDir().mkpath(player));
        fixture::writeFile((player + "/mine.vxc").toStdString(), fixture::pcDirectSet(pictures_));
        OpenBestand dialog;
        QCOMPARE(drives(dialog)->currentText(), QStorageInfo(folder_).rootPath());
        QVERIFY(offered(dialog, player));
        // The entry is looked up by its path and chosen by its caption, so the test does not
        // depend on the wording of the caption.
        emit drives(dialog)->textActivated(drives(dialog)->itemText(drives(dialog)->findData(localPath(player))));
        QVERIFY(sameFolder(QDir::currentPath(), player));
        QCOMPARE(bytes(dialog.folder()), localPath(player));
        QCOMPARE(texts(files(dialog)), QStringList({"mine.vxc"}));
        // Offered again after the choice, and the drives are still roots.
        QVERIFY(offered(dialog, player));
        // After the choice the box shows the root of the volume again, not the data folder that
        // was picked.
        QCOMPARE(drives(dialog)->currentText(), QStorageInfo(player).rootPath());

        QVERIFY(QDir(root_.filePath("data")).removeRecursively());
        // The current folder has just been deleted with its parent, so a folder that exists must
        // be current before another dialog opens.
        QVERIFY(QDir::setCurrent(folder_));
        OpenBestand after;
        QVERIFY(!offered(after, player));
    }

    void acceptingGivesTheFilesFullPath_data() {
        // Each row is a separate run of the test below, with init and cleanup around it; the
        // number picks the way of accepting.
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("double click") << 2;
    }
    void acceptingGivesTheFilesFullPath() {
        QFETCH(int, how);
        OpenBestand dialog;
        bool closed = false;
        const bool chosen = choose(
            dialog,
            [&] {
                clickFile(dialog, "b.vexa");
                if (how == 0) QTest::mouseClick(button(dialog, "BitBtn1"), Qt::LeftButton);
                if (how == 1) QTest::keyClick(files(dialog), Qt::Key_Return);
                if (how == 2) {
                    QListWidget* list = files(dialog);
                    // clickFile has already sent the first click, so this event completes the
                    // double click on the same row.
                    QTest::mouseDClick(
                        list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->findItems("b.vexa", Qt::MatchExactly).first()).center());
                }
            },
            &closed);
        QVERIFY(closed);
        QVERIFY(chosen);
        // b.vexa holds plain text, so this also shows that accepting a file does not depend on its
        // contents.
        QCOMPARE(bytes(dialog.chosenPath()), localPath(folder_ + "/b.vexa"));
    }

    void cancelAndEscapeLeaveTheChoiceAsItWas() {
        OpenBestand dialog;
        // Makes a first choice for the cancelled rounds to keep. The same dialog object is used
        // throughout, as the choice is stored in it.
        QVERIFY(choose(dialog, [&] {
            clickFile(dialog, "pc.vxc");
            QTest::mouseClick(button(dialog, "BitBtn1"), Qt::LeftButton);
        }));
        const std::function<void()> cancels[] = {
            [&] {
                // Another file is selected before cancelling, so a dialog that took over the
                // selection anyway would return the wrong path.
                clickFile(dialog, "c.Vxc");
                QTest::mouseClick(button(dialog, "BitBtn2"), Qt::LeftButton);
            },
            [&] {
                clickFile(dialog, "c.Vxc");
                QTest::keyClick(&dialog, Qt::Key_Escape);
            },
        };
        for (const auto& cancel : cancels) {
            bool closed = false;
            QVERIFY(!choose(dialog, cancel, &closed));
            QVERIFY(closed);
            QCOMPARE(bytes(dialog.chosenPath()), localPath(folder_ + "/pc.vxc"));
        }
    }

    void okWithoutASelectedFileIsCancel() {
        OpenBestand dialog;
        QVERIFY(choose(dialog, [&] {
            clickFile(dialog, "pc.vxc");
            QTest::mouseClick(button(dialog, "BitBtn1"), Qt::LeftButton);
        }));
        bool closed = false;
        const bool chosen = choose(
            dialog,
            [&] {
                // Moving to an empty folder is what takes the selection away while the earlier
                // choice stays stored.
                doubleClickFolder(dialog, folder_ + "/empty");
                QCOMPARE(files(dialog)->count(), 0);
                QTest::mouseClick(button(dialog, "BitBtn1"), Qt::LeftButton);
            },
            &closed);
        QVERIFY(closed);
        QVERIFY(!chosen);
        // The stored path still names the folder of the first choice, although the dialog now
        // stands in "empty".
        QCOMPARE(bytes(dialog.chosenPath()), localPath(folder_ + "/pc.vxc"));
    }

    void namesThatAreNotUtf8AreListedPreviewedAndChosen() {
        const QByteArray latin = localPath(root_.path()) + "/" + kLatinFolder;
        // The byte E9 is not valid UTF-8 here, so the list shows one replacement character in its
        // place. The shown name is therefore no path, and the dialog must keep the bytes.
        const QString shownSet = QString("caf") + QChar::ReplacementCharacter + ".vxc";
        // Started one level up, so that the folder appears as an entry that can be double-clicked.
        QVERIFY(QDir::setCurrent(root_.path()));
        OpenBestand dialog;
        const bool chosen = choose(dialog, [&] {
            doubleClickFolder(dialog, latin);
            // Read through std::filesystem because a QString would lose the byte that is being
            // checked.
            QCOMPARE(bytes(std::filesystem::current_path().string()), latin);
            QCOMPARE(bytes(dialog.folder()), latin);
            QCOMPARE(texts(files(dialog)), QStringList({shownSet}));
            clickFile(dialog, shownSet);
            QCOMPARE(preview(dialog).size(), QSize(88, 130));
            QTest::mouseClick(button(dialog, "BitBtn1"), Qt::LeftButton);
        });
        QVERIFY(chosen);
        QCOMPARE(bytes(dialog.chosenPath()), latin + "/" + kLatinSet);

        // A dialog opened in such a folder lists it, and goes on into its subfolders.
        OpenBestand there;
        // The first dialog left this folder current, and the new one has to start from its raw
        // bytes.
        QCOMPARE(bytes(there.folder()), latin);
        QCOMPARE(texts(files(there)), QStringList({shownSet}));
        QCOMPARE(drives(there)->currentText(), QStorageInfo(root_.path()).rootPath());
        show(there);
        doubleClickFolder(there, latin + "/" + kLatinSubfolder);
        QCOMPARE(bytes(there.folder()), latin + "/" + kLatinSubfolder);
        QCOMPARE(folders(there)->currentItem()->text(0),
                 QString("d") + QChar::ReplacementCharacter + "j" + QChar::ReplacementCharacter);
    }

    void keepsFolderSelectionAndPreviewBetweenOpenings() {
        struct Seen {
            std::string folder;
            QStringList files;
            QString selected;
            bool previewShown = false;
        };
        OpenBestand dialog;
        const auto openAndLook = [&](const std::function<void()>& act) {
            Seen seen;
            choose(dialog, [&] {
                // The state is recorded before `act` runs, so each opening reports what the
                // previous one left behind.
                seen = {dialog.folder(), texts(files(dialog)), selectedName(dialog), !preview(dialog).isNull()};
                act();
                QTest::mouseClick(button(dialog, "BitBtn2"), Qt::LeftButton);
            });
            return seen;
        };
        openAndLook([&] {
            doubleClickFolder(dialog, folder_ + "/sub");
            clickFile(dialog, "inner.vxc");
        });
        QVERIFY(QFile::copy(folder_ + "/pc.vxc", folder_ + "/sub/late.VXC"));
        // Selects the new file after the state was taken: `kept` still shows inner.vxc, while
        // late.VXC is what the next opening would have to restore.
        const Seen kept = openAndLook([&] { clickFile(dialog, "late.VXC"); });
        QVERIFY(QFile::remove(folder_ + "/sub/late.VXC"));
        const Seen afterRemoval = openAndLook([] {});

        QCOMPARE(bytes(kept.folder), localPath(folder_ + "/sub"));
        // late.VXC was copied in between two openings, so the files are read again at each opening
        // and not kept from the last.
        QCOMPARE(kept.files, QStringList({"inner.vxc", "late.VXC"}));
        QCOMPARE(kept.selected, QString("inner.vxc"));
        QVERIFY(kept.previewShown);
        // The selected file went away: so did its preview.
        QCOMPARE(afterRemoval.files, QStringList({"inner.vxc"}));
        QCOMPARE(afterRemoval.selected, QString());
        QVERIFY(!afterRemoval.previewShown);
    }
};

// Needs a running QApplication, since the tests show widgets. The result is 0 when no test failed.
int runOpenBestandTests(int argc, char** argv) {
    OpenBestandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "open_bestand_test.moc"
