/*
 * Drives the Qt side of the platform layer with real widgets and real image data. A modal box
 * blocks its caller, so the box tests queue a callback first, which inspects and clicks the box
 * while the call is still waiting. The help test opens a page from a temporary folder and closes
 * it by key, and the JPEG test encodes a picture with Qt and compares what the decoder returns.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include "platform/jpeg_decoder.h"
#include "platform/message.h"
#include "platform/qt/help_window.h"
#include "platform/qt/message_box.h"
#include "tests/windows/test_classes.h"

class PlatformQtTest : public QObject {
    Q_OBJECT

private slots:
    void showsTextAndCaptionInAModalInformationBox() {
        platform::installMessageBox();
        QString seenText;
        QString seenCaption;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        bool wasModal = false;
        // Must be queued before showMessage, which returns only once the box is closed; the timer
        // then fires inside the box's event loop. A failed QVERIFY in here leaves the lambda, not
        // the test.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            seenCaption = box->windowTitle();
            seenIcon = box->icon();
            wasModal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });
        platform::showMessage("Cound not find music file!!!", "System error");
        QCOMPARE(seenText, QString("Cound not find music file!!!"));
        QCOMPARE(seenCaption, QString("System error"));
        QCOMPARE(seenIcon, QMessageBox::Information);
        QVERIFY(wasModal);
        platform::setMessageSink(nullptr);
    }

    void asksYesOrNoInAModalBoxWhoseDefaultIsNo() {
        platform::installMessageBox();
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        bool noIsDefault = false;
        const auto answerWith = [&](QMessageBox::StandardButton button) {
            // The button is copied because the timer fires after answerWith has returned; the
            // references are to locals of the test, which are still alive then.
            QTimer::singleShot(0, [&, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seenIcon = box->icon();
                const QAbstractButton* no = box->button(QMessageBox::No);
                // Without the null check, a box with neither a No button nor a default would
                // compare null with null and pass.
                noIsDefault = no && no == box->defaultButton();
                box->button(button)->click();
            });
        };
        answerWith(QMessageBox::Yes);
        QVERIFY(platform::askQuestion("Replace it ?", "Music Playlist"));
        QCOMPARE(seenIcon, QMessageBox::Question);
        QVERIFY(noIsDefault);
        answerWith(QMessageBox::No);
        QVERIFY(!platform::askQuestion("Replace it ?", "Music Playlist"));
        platform::setMessageSink(nullptr);
        platform::setQuestionSink(nullptr);
    }

    void helpShowsTheHtmlPageAndNothingWhenTheFileIsMissing() {
        QTemporaryDir folder;
        // The same path is asked for before and after the page is written, so only the missing
        // file explains this null.
        QVERIFY(!platform::showHelpFile(folder.filePath("vadi.html"), nullptr));

        QFile page(folder.filePath("vadi.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>How to play</title></head><body><h1>Klondike</h1></body></html>");
        page.close();
        QWidget* window = platform::showHelpFile(folder.filePath("vadi.html"), nullptr);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("How to play"));
        auto* browser = window->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY(browser->toPlainText().contains("Klondike"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPointer<QWidget> shown(window);
        QTest::keyClick(browser, Qt::Key_Escape);
        // The pointer clears itself when the window is destroyed, so hiding it would not pass.
        // Deletion may wait for the event loop, which this macro keeps running while it retries.
        QTRY_VERIFY(shown.isNull());
    }

    // Qt's own JPEG writer makes the pictures; our decoder must read them back.
    void jpegDecoderReadsPicturesAndRefusesDamagedOnes() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 40));
        for (int x = 20; x < 40; ++x) {
            for (int y = 0; y < 30; ++y) image.setPixelColor(x, y, QColor(20, 40, 220));
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "JPG", 95));
        // The span borrows the array's memory, so jpeg must stay unchanged while bytes is in use.
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(jpeg.constData()), jpeg.size());

        const auto picture = platform::decodeJpeg(bytes);
        QVERIFY(picture);
        QCOMPARE(picture->width, 40);
        QCOMPARE(picture->height, 30);
        // Pixels lie row by row: row 15, column 5 is index 605 and column 35 is 635, both well
        // away from the colour edge at column 20.
        const QColor left = QColor::fromRgb(picture->pixels[15 * 40 + 5]);
        const QColor right = QColor::fromRgb(picture->pixels[15 * 40 + 35]);
        // JPEG is lossy, so a red of 200 may come back as anything from 189 to 211.
        QVERIFY(qAbs(left.red() - 200) < 12 && qAbs(left.blue() - 40) < 12);
        QVERIFY(qAbs(right.red() - 20) < 12 && qAbs(right.blue() - 220) < 12);

        QVERIFY(!platform::decodeJpeg(bytes.first(bytes.size() / 2)));
        QVERIFY(!platform::decodeJpeg({}));
        QByteArray garbage(500, 'x');
        QVERIFY(!platform::decodeJpeg(
            std::span(reinterpret_cast<const std::uint8_t*>(garbage.constData()), garbage.size())));
        // These bytes decoded above, so the refusal comes from the second argument alone.
        QVERIFY(!platform::decodeJpeg(bytes, 100));
    }
};

// The caller must already have a QApplication, since qExec creates none and the tests open
// widgets. Zero means every test passed.
int runPlatformQtTests(int argc, char** argv) {
    PlatformQtTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_qt_test.moc"
