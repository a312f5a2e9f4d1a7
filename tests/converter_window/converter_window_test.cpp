/*
 * Drives a ConverterWindow by calling its click handlers directly and checks what comes of it: the
 * text in its fields, the messages recorded, the files written and the option values. A test
 * queues file names, gives the window a chooser that hands them out one per Open, and starts a
 * recorder before clicking when messages matter. The process's current folder is shared state,
 * since Open changes it and Create writes there, so it is guarded around each test.
 */
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "tests/support/bmp_writer.h"
#include "converter/window/converter_window.h"
#include "converter/window/viewer_launcher.h"
#include "platform/message.h"
#include "tests/support/current_folder.h"
#include "tests/support/shown_messages.h"
#include "tests/windows/test_classes.h"

using converter::ConverterWindow;

class ConverterWindowTest : public QObject {
    Q_OBJECT

private:
    // One test object runs every slot, so files written here stay for later tests; the picture
    // series therefore use different names.
    QTemporaryDir folder_;
    std::optional<fixture::CurrentFolder> current_;
    QStringList answers_;  // what the file chooser answers, one per Open; "" = Cancel

    ConverterWindow::FileChooser chooser() {
        // The queue is read when Open asks, not when the window is built, so a test may add
        // answers later. A drained queue answers like Cancel.
        return [this](QWidget*, const QString&) { return answers_.isEmpty() ? QString() : answers_.takeFirst(); };
    }
    QString text(ConverterWindow& window, const char* field) { return window.findChild<QLineEdit*>(field)->text(); }
    void clickRadio(ConverterWindow& window, const QString& caption) {
        // The caption must match exactly, ampersand included. Without a match nothing is clicked,
        // and the caller's next check has to reveal it.
        for (auto* radio : window.findChildren<QRadioButton*>()) {
            if (radio->text() == caption) radio->click();
        }
    }
    QString writeSeries(const QString& name, int width, int height, int count = 57) {
        std::vector<bmp_fixture::Bytes> pictures;
        for (int n = 0; n < count; ++n)
            pictures.push_back(bmp_fixture::bmpBytes(bmp_fixture::testDirectPicture(n, width, height)));
        return QString::fromStdString(
            bmp_fixture::writeSeries(folder_.path().toStdString(), name.toStdString(), pictures));
    }

private slots:
    void init() {
        // The window makes the folders it opens current.
        current_.emplace(std::filesystem::current_path());
        // A failed check returns from its test at once and may leave answers unused, which the
        // next test would otherwise receive.
        answers_.clear();
    }
    void cleanup() { current_.reset(); }

    void anAcceptedPictureShowsItsFactsAndMakesItsFolderCurrent() {
        const QString first = writeSeries("deck", 86, 128, 1);
        answers_ << first;
        ConverterWindow window(chooser());
        platform::MessageRecorder messages;
        window.OpenBtnClick();
        QVERIFY(messages.messages().empty());
        QCOMPARE(text(window, "EditSize"), QString("86x128"));
        QCOMPARE(text(window, "EditColors"), QString("24 bit"));
        QCOMPARE(text(window, "EditName"), first);
        QCOMPARE(QDir::currentPath(), QFileInfo(first).absolutePath());
    }

    void aRefusedPictureLeavesTheNameEmptyAndCreateRefuses() {
        bmp_fixture::PalettedPicture picture = bmp_fixture::testPalettedPicture(0, 88, 130);
        // Only the depth is changed, to one that is neither 8 nor 24 bits, so the picture is
        // refused for that alone.
        picture.bitsPerPixel = 4;
        const QString path = folder_.filePath("four00.bmp");
        bmp_fixture::writeFile(path.toStdString(), bmp_fixture::bmpBytes(picture));
        answers_ << path;
        ConverterWindow window(chooser());
        platform::MessageRecorder messages;
        window.OpenBtnClick();
        window.CreateBtnClick();
        QCOMPARE(fixture::shownMessages(messages),
                 QStringList({"System error: This is not a 256 or 24bit picture !!!",
                              "System error: You have to select the first picture <name>00.bmp !!"}));
        // The size is shown even for a refused picture; it is the empty name that makes Create
        // refuse.
        QCOMPARE(text(window, "EditSize"), QString("88x130"));
        QCOMPARE(text(window, "EditName"), QString());
        // Qt Test runs slots in declaration order, so this check must stay ahead of the test that
        // writes cardset.vxc into the same folder.
        QVERIFY(!QFile::exists(folder_.filePath("cardset.vxc")));
    }

    void cancelRepeatsTheCheckOnTheNameChosenBefore() {
        ConverterWindow window(chooser());
        platform::MessageRecorder messages;
        answers_ << "";
        window.OpenBtnClick();  // the first time the name is empty
        QCOMPARE(fixture::shownMessages(messages),
                 QStringList{"System error: You have to select a <name>00.bmp file !!"});

        const QString first = writeSeries("again", 88, 130, 1);
        // The first Open takes the path, the second the Cancel; the path must survive in both the
        // window and its name field.
        answers_ << first << "";
        window.OpenBtnClick();
        window.OpenBtnClick();
        QCOMPARE(QString::fromStdString(window.sourcePath()), first);
        QCOMPARE(text(window, "EditName"), first);
    }

    void createWritesTheCardSetIntoTheCurrentFolderAndResetsTheProgress() {
        // Uses the default of 57 pictures, the full series; tests that only open a picture write
        // just one.
        const QString first = writeSeries("full", 88, 130);
        answers_ << first;
        ConverterWindow window(chooser());
        platform::MessageRecorder messages;
        window.OpenBtnClick();
        window.CreateBtnClick();
        QVERIFY(messages.messages().empty());
        QFileInfo written(folder_.filePath("cardset.vxc"));
        QVERIFY(written.exists());
        // The exact size holds for 57 pictures of 88x130, so changing the count or dimensions here
        // means changing this number too.
        QCOMPARE(written.size(), qint64(1304410));
        QCOMPARE(window.findChild<QProgressBar*>("ProgressBar1")->value(), 0);
    }

    void helpShowsTheStartFoldersPageAndElseTheInstalledOne() {
        QTemporaryDir start;
        QTemporaryDir installed;
        auto writePage = [](const QString& path) {
            QFile page(path);
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<html><title>How to make a card set</title></html>");
        };
        writePage(installed.filePath("bmp2vxc.html"));
        // The start folder has to be current before the window is built. It holds no page yet, so
        // the installed one must be chosen.
        QDir::setCurrent(start.path());

        ConverterWindow installedOnly(chooser());
        installedOnly.useInstalledHelpWhenMissing(installed.path());
        QCOMPARE(installedOnly.helpPath(), installed.filePath("bmp2vxc.html"));
        installedOnly.HelpBtnClick();
        QVERIFY(installedOnly.findChild<QWidget*>("HelpWindow:" + installed.filePath("bmp2vxc.html")));

        writePage(start.filePath("bmp2vxc.html"));
        // Both pages exist now, and a new window must prefer the start folder's.
        ConverterWindow both(chooser());
        both.useInstalledHelpWhenMissing(installed.path());
        QCOMPARE(both.helpPath(), QDir(start.path()).filePath("bmp2vxc.html"));
    }

    void optionCaptionsSetBorderAndSymbols() {
        ConverterWindow window(chooser());
        QVERIFY(!window.borderWhite());
        QCOMPARE(window.symbolMode(), converter::SymbolMode::BigRight);
        clickRadio(window, "&White");
        QVERIFY(window.borderWhite());
        clickRadio(window, "Blac&k");
        QVERIFY(!window.borderWhite());
        // Big Right, the starting mode, comes last, so every click has to change the mode and a
        // dead button cannot pass.
        const std::pair<const char*, converter::SymbolMode> symbols[] = {
            {"Small &Top", converter::SymbolMode::SmallTop},
            {"Big &Left", converter::SymbolMode::BigLeft},
            {"Small &All", converter::SymbolMode::SmallAll},
            {"&None", converter::SymbolMode::None},
            {"Big &Right", converter::SymbolMode::BigRight}};
        for (const auto& [caption, mode] : symbols) {
            clickRadio(window, caption);
            QCOMPARE(window.symbolMode(), mode);
        }
    }

    void theViewerGetsTheCardSetPathAsOneArgument() {
        QTemporaryDir programs;
        const QString log = programs.filePath("arguments.txt");
        const QString viewer = programs.filePath("showvxc");
        QFile script(viewer);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script logs its argument count and first argument. For a path containing "my cards"
        // the log must start with 1; splitting at the space would give 2.
        script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1'\n").arg(log).toUtf8());
        // Closing flushes the text and lets the system run the script, as Linux refuses to execute
        // a file still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QString cardSet = folder_.filePath("my cards/cardset.vxc");
        // The log is read straight afterwards, so this call must not return before the script
        // ends.
        QVERIFY(converter::runViewerAndWait(converter::viewerCandidates(programs.path(), "/nonexistent"), cardSet));
        QFile arguments(log);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(QString(arguments.readAll()), QString("1\n%1\n").arg(cardSet));
        QVERIFY(!converter::runViewerAndWait({}, cardSet));
    }
};

int runConverterWindowTests(int argc, char** argv) {
    ConverterWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "converter_window_test.moc"
