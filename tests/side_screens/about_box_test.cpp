/*
 * Builds the About boxes of the game, the converter and the viewer and checks their layout,
 * pictures, links and closing, reaching the child widgets by object name. Qt Test calls the
 * private slots in turn: a slot ending in _data fills a table, and the slot of the same name
 * without that ending then runs once for each row, reading the columns with QFETCH. Each test
 * builds its own box, so nothing carries over from one to the next. runAboutBoxTests is the way
 * in.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "converter/window/about_window.h"
#include "game/side_screens/about_box.h"
#include "tests/support/text_fit.h"
#include "tests/windows/test_classes.h"
#include "viewer/window/about_window.h"

// Qt Test finds the tests through the meta-object in the moc file included at the end, so a test
// has to stand under private slots to run; the label helper stays outside them.
class AboutBoxTest : public QObject {
    Q_OBJECT

    static QLabel* label(const QDialog& box, const QString& name) { return box.findChild<QLabel*>(name); }

private slots:
    void windowAndButtonFollowTheLayout() {
        game::About box("/games/vadi/vadi.html", "/games/vadi");
        QCOMPARE(box.windowTitle(), QString("About Vadi Plus"));
        QCOMPARE(box.size(), QSize(498, 172));
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        auto* panel = box.findChild<QFrame*>("Panel1");
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(2, 2, 495, 143));
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        // The panel covers y 2 to 144, so a button 25 high at y 147 lies below it and ends at y
        // 171, the last row of the 172-high box.
        auto* ok = box.findChild<QPushButton*>("BitBtn1");
        QVERIFY(ok);
        QCOMPARE(ok->geometry(), QRect(220, 147, 75, 25));
        QCOMPARE(ok->text(), QString("Ok"));
        // Unlike the labels in the table below, this one belongs to the box itself, so its
        // position counts from the box's corner and not from the panel's.
        QCOMPARE(label(box, "Label12")->parentWidget(), &box);
        QCOMPARE(label(box, "Label12")->pos(), QPoint(408, 158));
        QVERIFY(label(box, "Label12")->font().bold());
    }

    // Positions count from the panel's corner. Two columns of five labels share the rows: i = 4
    // gives Label5 at (192, 88) and Label10 at (368, 88). A default QSize is invalid and marks a
    // row that has no picture size to check.
    void labelsAndPicturesLieInThePanelWhereTheyBelong_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("pictureSize");
        const int rows[] = {24, 40, 56, 72, 88};
        for (int i = 0; i < 5; ++i) {
            const QString left = QString("Label%1").arg(i + 1);
            const QString right = QString("Label%1").arg(i + 6);
            QTest::newRow(qPrintable(left)) << left << QPoint(192, rows[i]) << QSize();
            QTest::newRow(qPrintable(right)) << right << QPoint(368, rows[i]) << QSize();
        }
        QTest::newRow("Label11") << "Label11" << QPoint(176, 108) << QSize();
        QTest::newRow("Label13") << "Label13" << QPoint(248, 127) << QSize();
        QTest::newRow("Image1") << "Image1" << QPoint(2, 2) << QSize(169, 130);
        QTest::newRow("Image3") << "Image3" << QPoint(193, 3) << QSize(100, 120);
        QTest::newRow("Image2") << "Image2" << QPoint(369, 3) << QSize(100, 120);
    }
    void labelsAndPicturesLieInThePanelWhereTheyBelong() {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QSize, pictureSize);
        game::About box("/games/vadi/vadi.html", "/games/vadi");
        QLabel* item = label(box, name);
        QVERIFY(item);
        QCOMPARE(item->parentWidget()->objectName(), QString("Panel1"));
        QCOMPARE(item->pos(), position);
        // A label with neither text nor picture would pass the position check while showing
        // nothing.
        QVERIFY(!item->text().isEmpty() || !item->pixmap().isNull());
        if (pictureSize.isValid()) {
            QCOMPARE(item->size(), pictureSize);
            QVERIFY(item->hasScaledContents());
        }
    }

    void aClickOnABlockTitleShowsItsPictureOverTheBlockAndAClickOnThePictureHidesIt_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("otherPicture");
        QTest::newRow("first block") << "Label1"
                                     << "Image3"
                                     << "Image2";
        QTest::newRow("second block") << "Label6"
                                      << "Image2"
                                      << "Image3";
    }
    void aClickOnABlockTitleShowsItsPictureOverTheBlockAndAClickOnThePictureHidesIt() {
        QFETCH(QString, title);
        QFETCH(QString, picture);
        QFETCH(QString, otherPicture);
        game::About box("/games/vadi/vadi.html", "/games/vadi");
        // A child counts as visible only while its window is shown, so without this the checks for
        // a visible picture could not pass.
        box.show();
        QVERIFY(!label(box, picture)->isVisible());
        QTest::mouseClick(label(box, title), Qt::LeftButton);
        QVERIFY(label(box, picture)->isVisible());
        QVERIFY(!label(box, otherPicture)->isVisible());
        QWidget* panel = label(box, picture)->parentWidget();
        // The title starts at y 24, so a point 30 below its centre lies past y 54, over the lines
        // under the title and still inside the picture, which covers y 3 to 122. childAt returns
        // the topmost visible child there, which proves that the picture lies above the labels and
        // not merely that it is visible.
        const QPoint blockMiddle = label(box, title)->geometry().center() + QPoint(0, 30);
        QCOMPARE(panel->childAt(blockMiddle), label(box, picture));
        QTest::mouseClick(label(box, picture), Qt::LeftButton);
        QVERIFY(!label(box, picture)->isVisible());
        box.close();
    }

    void closingWithOkHidesBothPicturesForTheNextOpening() {
        game::About box("/games/vadi/vadi.html", "/games/vadi");
        // exec blocks until the box closes, so the clicks are queued beforehand and run once its
        // event loop turns. The click on the button comes last because it ends that loop.
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(label(box, "Label1"), Qt::LeftButton);
            QTest::mouseClick(label(box, "Label6"), Qt::LeftButton);
            QTest::mouseClick(box.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        bool shownAgainHidden = false;
        // The pictures are looked at while the box is open: after it closes, isVisible would be
        // false for both whatever their own state. The flag starts false, so the test also fails
        // if this never runs.
        QTimer::singleShot(0, [&] {
            shownAgainHidden = !label(box, "Image2")->isVisible() && !label(box, "Image3")->isVisible();
            box.reject();
        });
        box.exec();
        QVERIFY(shownAgainHidden);
    }

    void linksOpenTheHelpPageAndTheCardSetFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("target");
        const QUrl help = QUrl::fromLocalFile("/games/vadi/vadi.html");
        const QUrl folder = QUrl::fromLocalFile("/games/vadi");
        QTest::newRow("Label5") << "Label5" << help;
        QTest::newRow("Label10") << "Label10" << folder;
        QTest::newRow("Label11") << "Label11" << help;
        QTest::newRow("Label13") << "Label13" << folder;
    }
    void linksOpenTheHelpPageAndTheCardSetFolder() {
        QFETCH(QString, name);
        QFETCH(QUrl, target);
        game::About box("/games/vadi/vadi.html", "/games/vadi");
        QList<QUrl> opened;
        // The opener has to be in place before the click, since it collects the addresses that the
        // comparison below reads.
        box.setLinkOpener([&](const QUrl& url) { opened.append(url); });
        box.show();
        QLabel* link = label(box, name);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QTest::mouseClick(link, Qt::LeftButton);
        // Comparing the whole list also catches a click that opens its target twice or opens a
        // second one.
        QCOMPARE(opened, QList<QUrl>{target});
        box.close();
    }

    void everyAboutBoxShowsItsTextsWholeAndAnOkButton_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("game") << "vadi95";
        QTest::newRow("converter") << "bmp2vxc95";
        QTest::newRow("viewer") << "showvxc";
    }
    void everyAboutBoxShowsItsTextsWholeAndAnOkButton() {
        QFETCH(QString, program);
        std::unique_ptr<QDialog> box;
        // The box starts null and is used right after these branches, so a new row in the table
        // needs a branch with the same program name.
        if (program == "vadi95") box = std::make_unique<game::About>("/games/vadi/vadi.html", "/games/vadi");
        if (program == "bmp2vxc95") box = std::make_unique<converter::AboutWindow>("/games/vadi/bmp2vxc.html");
        if (program == "showvxc") box = std::make_unique<viewer::About>("/games/vadi");
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // Joining the list makes a failure print the texts that do not fit; an empty string means
        // that none was found.
        QCOMPARE(fixture::textsNotShownWhole(*box).join("; "), QString());
        QCOMPARE(box->findChild<QPushButton*>("BitBtn1")->text(), QString("Ok"));
        box->close();
    }

    void converterAboutShowsTheEmbeddedLogo() {
        converter::AboutWindow window("/games/vadi/bmp2vxc.html");
        QLabel* logo = window.findChild<QLabel*>("Image1");
        QVERIFY(logo);
        QCOMPARE(logo->pixmap().size(), QSize(169, 130));
        QVERIFY(logo->hasScaledContents());
    }
};

// qExec returns the number of failed tests, 0 when all pass. The tests create widgets, so a
// QApplication must exist before this is called.
int runAboutBoxTests(int argc, char** argv) {
    AboutBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_box_test.moc"
