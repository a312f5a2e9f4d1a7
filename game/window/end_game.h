#pragma once
// The congratulation shown after a won game that enters no name: its picture covers the
// whole window, it plays the end-of-game sound each time it is shown, and a click closes it.
#include <QDialog>
#include <string>

#include "platform/audio/wav_player.h"

class QLabel;

namespace game {

class EndGame : public QDialog {
    Q_OBJECT
public:
    EndGame(platform::WavPlayer& player, std::string soundPath, QWidget* parent = nullptr);

    // How often the sound has been started, for the tests.
    int timesPlayed() const { return timesPlayed_; }

    // Only a click closes the screen: Escape and the window manager's close end up here.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void Image1Click();

    platform::WavPlayer& player_;
    std::string soundPath_;
    QLabel* Image1;
    bool playedThisShowing_ = false;
    int timesPlayed_ = 0;
};

}  // namespace game
