#pragma once
// The high-score window: the ten best results over the HIGH SCORES picture. Shown modally as
// the list (Game > Highscore list) or without waiting for a new result's name entry; a click
// on the picture hides it again. It is made once and reused, so a name box left open stays
// open for the next showing.
#include <QDialog>
#include <array>

#include "game/files/high_score_table.h"
#include "game/files/startup_folder.h"

class QLabel;
class QLineEdit;

namespace game {

class HighScore : public QDialog {
    Q_OBJECT
public:
    HighScore(HighScoreTable& table, StartupFolder folder, QWidget* parent = nullptr);

    // The list, modal: returns when the window closes. When the window is already showing
    // (for a name entry) it is only brought to the front.
    void showList();
    // After RankGameResult placed a result in `row`: shows the window without waiting and
    // opens the row's name box, focused for typing.
    void showNameEntry(int row);

    void RefreshHighScoreLabels();
    QLineEdit* nameEdit(int row) const { return NameEdit_[static_cast<std::size_t>(row)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createLabels(int row);
    void createNameEdit(int row);
    void centreOnDesktop();
    void Image1Click();
    void Name1Click();
    void NameEdit1KeyDown();

    HighScoreTable& table_;
    StartupFolder folder_;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, HighScoreTable::kRows> Name_{};
    std::array<QLabel*, HighScoreTable::kRows> score_{};
    std::array<QLabel*, HighScoreTable::kRows> Time_{};
    std::array<QLineEdit*, HighScoreTable::kRows> NameEdit_{};
};

}  // namespace game
