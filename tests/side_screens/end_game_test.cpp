/*
 * Shows the picture window that ends a won game and checks its size, its sound and what closes it.
 * Most tests run it with exec, which blocks, so the key presses and clicks are queued with a zero
 * timer and happen inside its event loop; each such step must end with something that closes the
 * window, or exec would not return. The EffectsRecord passed in stands for the sound player and
 * keeps the names played, which the sound test counts.
 */
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "game/side_screens/end_game.h"
#include "tests/support/effects_record.h"
#include "tests/windows/test_classes.h"

class EndGameTest : public QObject {
    Q_OBJECT

private slots:
    void isABorderless300By200PictureOverTheWholeWindow() {
        fixture::EffectsRecord player;
        game::EndGame window(player, "vadi_2.wav");
        QCOMPARE(window.size(), QSize(300, 200));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        auto* picture = window.findChild<QLabel*>("Image1");
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), QRect(0, 0, 300, 200));
        QVERIFY(picture->hasScaledContents());
        QCOMPARE(picture->pixmap().size(), QSize(300, 200));
    }

    // The window has no sound option of its own: the sound starts at every showing, once,
    // however often the window is activated meanwhile; a click anywhere ends the showing.
    void everyShowingPlaysTheSoundOnceAndAClickCloses() {
        fixture::EffectsRecord player;
        game::EndGame window(player, "vadi_2.wav");
        for (int showing = 1; showing <= 2; ++showing) {
            // Stays -1 if the queued step never runs, which no expected count matches.
            int playedWhileShown = -1;
            QTimer::singleShot(0, [&] {
                // The posted event belongs to Qt, which deletes it, so it is made with new.
                // Sending the posted events at once delivers the extra activation before the
                // sounds are counted.
                QApplication::postEvent(&window, new QEvent(QEvent::WindowActivate));
                QApplication::sendPostedEvents(&window);
                playedWhileShown = static_cast<int>(player.played.size());
                QTest::mouseClick(window.findChild<QLabel*>("Image1"), Qt::LeftButton, {}, QPoint(40, 170));
            });
            QCOMPARE(window.exec(), int(QDialog::Accepted));
            // The record is not emptied between showings, so the count equals the showing's
            // number: 1 in the first, 2 in the second. A sound started again by the activation
            // would make it 2 in the first.
            QCOMPARE(playedWhileShown, showing);
            QVERIFY(!window.isVisible());
        }
        QCOMPARE(player.played, (std::vector<std::string>{"vadi_2.wav", "vadi_2.wav"}));
    }

    void noKeyAndNoCloseRequestEndsTheShowing() {
        fixture::EffectsRecord player;
        game::EndGame window(player, "vadi_2.wav");
        bool stillShownAfterKeys = false;
        QTimer::singleShot(0, [&] {
            for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                QTest::keyClick(&window, static_cast<Qt::Key>(key));
            window.close();
            // Read after the keys and the close request but before the click, which does close the
            // window.
            stillShownAfterKeys = window.isVisible();
            QTest::mouseClick(window.findChild<QLabel*>("Image1"), Qt::LeftButton, {}, QPoint(150, 100));
        });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(stillShownAfterKeys);
    }

    // For a player at the keys, Return and Space close it as a click does; Escape still does
    // not. A screen reader reads the picture's words.
    void aPlayerAtTheKeysClosesItWithReturnOrSpace() {
        fixture::EffectsRecord player;
        game::EndGame window(player, "vadi_2.wav");
        window.setClosedByKeys(true);
        QCOMPARE(window.accessibleName(), QString("Congratulations YOU WON! Click me"));
        // One window serves both rounds, so the setting has to outlast a closing. Escape goes
        // first and its effect is read before the closing key hides the window.
        for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Space}) {
            bool stillShownAfterEscape = false;
            QTimer::singleShot(0, [&] {
                QTest::keyClick(&window, Qt::Key_Escape);
                stillShownAfterEscape = window.isVisible();
                QTest::keyClick(&window, closing);
            });
            QCOMPARE(window.exec(), int(QDialog::Accepted));
            QVERIFY(stillShownAfterEscape);
        }
    }

    void isCentredOnTheScreen() {
        fixture::EffectsRecord player;
        game::EndGame window(player, "vadi_2.wav");
        window.show();
        // QRect rounds its centre to whole pixels, so the position must match exactly: on a screen
        // 1920 wide the centre is x 959, which a window 300 wide reaches only with its left edge
        // at 810.
        QCOMPARE(window.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
        // Hidden and not closed, because a close request leaves this window showing.
        window.hide();
    }
};

int runEndGameTests(int argc, char** argv) {
    EndGameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "end_game_test.moc"
