/*
 * Decodes the pictures built into the program and samples pixels at fixed spots to check their
 * sizes, colours and layout. JPEG alters colours slightly, so the tests look for ranges of colour
 * and count matching pixels instead of comparing exact values. Qt Test calls a slot whose name
 * ends in _data first, then runs the slot of the same name once for each row it added. Each test
 * loads its own picture, so none relies on another having run.
 */
#include <QFile>
#include <QImage>
#include <QtTest>

#include "platform/qt/embedded_picture.h"
#include "tests/windows/test_classes.h"

namespace {

bool isViolet(QRgb p) {
    return qRed(p) > 80 && qRed(p) < 170 && qGreen(p) < 80 && qBlue(p) > 110;
}
bool isRed(QRgb p) {
    return qRed(p) > 170 && qGreen(p) < 70 && qBlue(p) < 90;
}
// Green has to lead by a margin, so the brightness of the cloth matters little: (20, 60, 30)
// passes, while the grey (60, 60, 60) fails.
bool isGreen(QRgb p) {
    return qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 10;
}
bool isWhite(QRgb p) {
    return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 220;
}

// QRect's right() and bottom() are the last pixels inside it, hence the <= in both loops:
// QRect(30, 40, 240, 36) covers x 30 to 269 and y 40 to 75. The area must lie within the image,
// since QImage::pixel gives no valid colour outside it.
int count(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) found += test(image.pixel(x, y)) ? 1 : 0;
    }
    return found;
}

bool near(QRgb p, const QColor& c, int tolerance) {
    return std::abs(qRed(p) - c.red()) <= tolerance && std::abs(qGreen(p) - c.green()) <= tolerance &&
           std::abs(qBlue(p) - c.blue()) <= tolerance;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsEmbeddedAndDecodesWithItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("end game") << "endgame.jpg" << QSize(300, 200);
        QTest::newRow("high scores") << "highscore.jpg" << QSize(351, 451);
        QTest::newRow("logo") << "logo.jpg" << QSize(169, 130);
        QTest::newRow("about cards") << "about_cards.jpg" << QSize(100, 120);
        QTest::newRow("about table") << "about_table.jpg" << QSize(100, 120);
    }
    void everyPictureIsEmbeddedAndDecodesWithItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // Checked apart from decoding, so that a failure tells a missing resource from one that
        // can't be read.
        QVERIFY(QFile(":/pictures/" + name).exists());
        // A picture that failed to decode would be a null image of size 0 by 0 and fail here.
        QCOMPARE(platform::embeddedPicture(name).size(), size);
    }

    void aMissingPictureIsNull() { QVERIFY(platform::embeddedPicture("nothing.jpg").isNull()); }

    void endGamePictureHasRedWordsOnPinkInAVioletFrameAndAHintBottomRight() {
        const QImage picture = platform::embeddedPicture("endgame.jpg");
        for (const QPoint frame : {QPoint(3, 3), QPoint(296, 100), QPoint(150, 196)}) {
            QVERIFY2(isViolet(picture.pixel(frame)),
                     qPrintable(QString("frame at %1,%2").arg(frame.x()).arg(frame.y())));
        }
        // Pink means red almost full and blue above green, with green still high enough to rule
        // out a strong red.
        const QRgb field = picture.pixel(150, 75);
        QVERIFY(qRed(field) > 240 && qBlue(field) > qGreen(field) && qGreen(field) > 170);
        QVERIFY(count(picture, QRect(30, 40, 240, 36), isRed) > 300);
        QVERIFY(count(picture, QRect(30, 85, 240, 60), isRed) > 2000);
        QVERIFY(count(picture, QRect(200, 165, 70, 20), isViolet) > 40);
        QCOMPARE(count(picture, QRect(20, 165, 100, 20), isRed), 0);
    }

    // The window lays its labels and name boxes over these panels: each panel must take in
    // its row's name box and labels, and the gradient must show between the panels.
    void highScorePanelsLieBehindTheWindowsRows_data() {
        QTest::addColumn<int>("editTop");
        QTest::addColumn<QColor>("boxColour");
        const int tops[] = {64, 102, 140, 177, 216, 254, 291, 329, 368, 405};
        for (int row = 0; row < 10; ++row) {
            const QColor colour = row < 2   ? QColor(125, 169, 196)
                                  : row < 5 ? QColor(145, 182, 204)
                                            : QColor(186, 140, 135);
            QTest::newRow(qPrintable(QString("row %1").arg(row + 1))) << tops[row] << colour;
        }
    }
    void highScorePanelsLieBehindTheWindowsRows() {
        QFETCH(int, editTop);
        QFETCH(QColor, boxColour);
        const QImage picture = platform::embeddedPicture("highscore.jpg");
        // The points are spread across the row from x 50 to 300, at heights measured from the top
        // of the name box: for row 1, with editTop 64, they lie between y 65 and 84.
        for (const QPoint inside : {QPoint(50, editTop + 4), QPoint(88, editTop + 20), QPoint(198, editTop + 1),
                                    QPoint(290, editTop + 18), QPoint(300, editTop + 9)}) {
            QVERIFY2(near(picture.pixel(inside), boxColour, 14),
                     qPrintable(QString("inside at %1,%2").arg(inside.x()).arg(inside.y())));
        }
        // Nine pixels above the name box has to fall outside the row's panel: for row 2 that is y
        // = 102 - 9 = 93.
        const QRgb between = picture.pixel(175, editTop - 9);
        // One channel more than 40 away is enough to count as a different colour.
        QVERIFY(!near(between, boxColour, 40));
    }

    void highScoreGradientRunsFromBlueToRed() {
        const QImage picture = platform::embeddedPicture("highscore.jpg");
        const QRgb top = picture.pixel(20, 60);
        const QRgb bottom = picture.pixel(20, 430);
        QVERIFY(qBlue(top) > qRed(top) + 60);
        QVERIFY(qRed(bottom) > qBlue(bottom) + 60);
        // The lambda captures nothing, so it converts to the plain function pointer that count
        // takes.
        QVERIFY(count(picture, QRect(60, 14, 230, 36), [](QRgb p) { return qRed(p) > 220 && qGreen(p) > 180; }) > 400);
    }

    void smallPicturesShowCardsOnGreenCloth_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("cards");
        QTest::newRow("logo") << "logo.jpg" << QRect(40, 20, 90, 50);
        QTest::newRow("about cards") << "about_cards.jpg" << QRect(25, 20, 50, 60);
        QTest::newRow("about table") << "about_table.jpg" << QRect(0, 0, 100, 80);
    }
    void smallPicturesShowCardsOnGreenCloth() {
        QFETCH(QString, name);
        QFETCH(QRect, cards);
        const QImage picture = platform::embeddedPicture(name);
        QVERIFY(isGreen(picture.pixel(1, picture.height() - 2)));
        // More than an eighth of the area must be white: for the logo 90 * 50 / 8 gives 562, so
        // 563 pixels are enough.
        QVERIFY(count(picture, cards, isWhite) > cards.width() * cards.height() / 8);
    }
};

int runPicturesTests(int argc, char** argv) {
    PicturesTest test;
    // qExec returns the number of failed tests, which lets the caller add up several classes.
    return QTest::qExec(&test, argc, argv);
}

#include "pictures_test.moc"
