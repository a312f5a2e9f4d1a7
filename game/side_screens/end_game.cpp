#include "game/side_screens/end_game.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "platform/qt/embedded_picture.h"

namespace game {
namespace {

// What the picture says.
constexpr const char* kWords = "Congratulations YOU WON! Click me";

}  // namespace

EndGame::EndGame(platform::SoundEffects& effects, std::string soundPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), effects_(effects), soundPath_(std::move(soundPath)) {
    setObjectName("EndGame");
    // The window is a picture without a title: a screen reader reads its words.
    setAccessibleName(kWords);
    setFixedSize(300, 200);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(platform::embeddedPicture("endgame.jpg")));
    Image1->installEventFilter(this);
}

// Activation plays the sound; a platform that never activates the window still gets it
// from the showing; the flag keeps it to once per showing, and a late activation of the
// hidden window plays nothing.
bool EndGame::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void EndGame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    FormActivate();
}

void EndGame::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    playedThisShowing_ = false;
}

bool EndGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The end-of-game sound plays whatever "Sound on" says: that option is for the card sound.
void EndGame::FormActivate() {
    if (playedThisShowing_ || !isVisible()) return;
    playedThisShowing_ = true;
    effects_.play(soundPath_);
}

void EndGame::setClosedByKeys(bool closedByKeys) {
    closedByKeys_ = closedByKeys;
    setAccessibleDescription(closedByKeys ? "Return or Space plays on." : "");
}

void EndGame::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (closedByKeys_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Image1Click();
        return;
    }
    // The dialog's own keys would close it by Escape or a default button: none of them does.
    event->ignore();
}

void EndGame::reject() {}

void EndGame::Image1Click() {
    accept();
}

}  // namespace game
