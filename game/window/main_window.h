#pragma once
// The game's main window: the menus, the card table, the status bar and the one-second
// clock. It owns the game state, the options and the card set, runs the start-up sequence,
// and carries out the effects the rules ask for.
#include <QMainWindow>
#include <QTimer>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/files/high_score_table.h"
#include "game/files/startup_folder.h"
#include "game/window/card_sheet_preload.h"
#include "game/session/music_control.h"
#include "game/window/game_on_screen.h"
#include "platform/audio/wav_player.h"

class QAction;
class QLabel;
class QMenu;

namespace cardsetdialog {
class OpenBestand;
}

namespace game {

class About;
class EndGame;
class HighScore;
class SolverHelpView;
class GameTally;
class TallyLink;
class StatisticsWindow;
class TableView;
class midi1;

// What the window asks of the screen and the clock; tests give fixed answers.
struct Environment {
    QRect workArea;
    double logicalDotsPerInch = 96;
    // Device pixels to one of the toolkit's: 2 on a desktop scaled to 200 %.
    double devicePixelRatio = 1;
    int colourDepth = 24;
    std::function<std::time_t()> now = [] { return std::time(nullptr); };
    // Where the card sound and the end-game fanfare are played.
    std::shared_ptr<platform::SoundEffects> effects = std::make_shared<platform::WavPlayer>();
};

Environment screenEnvironment();

class MainWindow : public QMainWindow, public SessionScreen {
    Q_OBJECT
public:
    // `folder` is where the game's data files are, captured before the card-set dialog can
    // change the current folder.
    explicit MainWindow(Environment environment = screenEnvironment(), StartupFolder folder = StartupFolder::capture(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    GameOnScreen& model() { return model_; }
    TableView* table() const { return table_; }
    const SolverHelpView& solverHelp() const { return *solverHelp_; }
    // The menu item of that component name; none for another name.
    QAction* action(const QString& name) const;
    QString panelText(int panel) const;
    const StartupFolder& startupFolder() const { return startupFolder_; }
    bool clockRunning() const { return Timer2.isActive(); }
    // The size the window takes on the largest screens, before any maximising.
    static QSize classThreeWindowSize(double logicalDotsPerInch);

    // SessionScreen
    void showScore(const std::string& text) override;
    void showTime(const std::string& text) override;
    void startClock() override;
    void stopClock() override;
    void variantSwitched(bool klondike) override;
    void quatroRefused() override;
    void klondikeWon(bool highScoreEligible) override;
    void quatroWon() override;
    void gestureEnded(bool undoAvailable) override;
    void gameDealt() override;

    // Menu commands without a rule of their own in the engine.
    void Opencardset1Click();
    void SaveSettings1Click();
    void Undo1Click();
    void Background1Click();
    void Cardselect1Click();
    void Amigacolors1Click();
    void Soundon1Click();
    void Midiplaylist1Click();
    MusicControl& music() { return music_; }
    // The playlist editor, made at its first use and kept.
    midi1& playlistEditor();
    void Help2Click();
    void AboutKlondike1Click();
    // The end-game screen and the high-score window, made at their first use and kept.
    EndGame& endGame();
    HighScore& highScoreWindow();
    HighScoreTable& highScores() { return highScores_; }
    // Loads the card set into the table and repaints; false when the file is not a set.
    bool useCardSet(const std::string& path);

    // Answers the colour dialog; tests replace it. Returns false on Cancel.
    std::function<bool(QColor& colour)> chooseColour;
    // Answers the card-set dialog with the chosen file's path; empty on Cancel.
    std::function<std::string()> chooseCardSet;
    // Answers Game > Select deal with a deal number, shown the current one; nothing on Cancel.
    std::function<std::optional<std::uint32_t>(std::uint32_t current)> chooseDealNumber;

    GameTally& tally() { return model_.tally(); }
    // Game > Statistics, made at its first use and kept.
    StatisticsWindow& statisticsWindow();
    void SelectDeal1Click();

protected:
    void showEvent(QShowEvent* event) override;
    // Quitting ends the game on the table: played, it counts as lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void chooseDisplayClass();
    void createMenus();
    void giveKeysBackOnEscape(QMenu* menu);
    void createStatusBar();
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler,
                        bool checkable = false);
    void updateActions();
    void updateStatusBar();
    void updateTitle();
    void showEndGame();
    // The player's own options, kept at once; the table, the help and the title follow them.
    void usePreferences(const Preferences& changed);
    WindowSize windowSize() const;
    void applyTableColour();
    void RecolourCorners();

    Environment environment_;
    StartupFolder startupFolder_;
    GameOnScreen model_;
    // Started before the widgets are made; taken, and gone, in FormCreate.
    std::optional<CardSheetPreload> sheetPreload_;
    HighScoreTable highScores_;
    MusicControl music_;
    bool shownOnce_ = false;
    TableView* table_ = nullptr;
    cardsetdialog::OpenBestand* OpenBestand_ = nullptr;
    EndGame* EndGame_ = nullptr;
    HighScore* HighScore_ = nullptr;
    About* About_ = nullptr;
    midi1* midi1_ = nullptr;
    QTimer Timer2;
    // The items whose check mark or enabled state follows the options and the game.
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* Klondike1 = nullptr;
    QAction* Quatro1 = nullptr;
    QAction* AutoFinish1 = nullptr;
    QAction* Highscorelist1 = nullptr;
    QAction* Level1 = nullptr;
    QAction* Easy1 = nullptr;
    QAction* Medium1 = nullptr;
    QAction* Hard1 = nullptr;
    QAction* Score1 = nullptr;
    QAction* None1 = nullptr;
    QAction* Normal1 = nullptr;
    QAction* Vegas1 = nullptr;
    QAction* Timed1 = nullptr;
    QAction* Dragndrop1 = nullptr;
    QAction* Amigacolors1 = nullptr;
    QAction* FitTable1 = nullptr;
    QAction* ShowWinnable1 = nullptr;
    QAction* ShowDealNumber1 = nullptr;
    QAction* WinnableOnly1 = nullptr;
    QAction* ResumeGame1 = nullptr;
    std::unique_ptr<TallyLink> tallyLink_;
    StatisticsWindow* Statistics_ = nullptr;
    QAction* Musicon1 = nullptr;
    QAction* Soundon1 = nullptr;
    std::vector<QLabel*> panels_;
    std::unique_ptr<SolverHelpView> solverHelp_;
};

}  // namespace game
