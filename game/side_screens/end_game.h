#pragma once
// The congratulation shown after a won game that enters no name: its picture covers the
// whole window, it plays the end-of-game sound each time it is shown, and a click closes it.
#include <QDialog>
#include <string>

#include "platform/audio/sound_effects.h"

class QLabel;

namespace game {

class EndGame : public QDialog {
    Q_OBJECT
public:
    EndGame(platform::SoundEffects& effects, std::string soundPath, QWidget* parent = nullptr);

    // For a player at the keys, Return and Space close it too, as a click does; otherwise only
    // a click closes the screen.
    void setClosedByKeys(bool closedByKeys);
    // Escape and the window manager's close end up here, and do nothing.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void Image1Click();

    platform::SoundEffects& effects_;
    std::string soundPath_;
    QLabel* Image1;
    bool playedThisShowing_ = false;
    bool closedByKeys_ = false;
};

}  // namespace game
