#pragma once
// One game as a player lives it: the options, the table they are played by, the keyboard's
// place on it, when a game counts, what the solver's help costs and which deal a new game
// takes. The windows hand it what the player does and paint what it holds.
#include <cstdint>

#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/files/preferences_file.h"
#include "game/files/startup_folder.h"
#include "game/session/card_sound.h"
#include "game/session/game_in_progress.h"
#include "game/session/game_tally.h"
#include "game/session/new_deals.h"
#include "game/session/solver_help.h"
#include "game/session/table_keys.h"

namespace game {

// What the window shows of the session: the table's status, and each new game.
class SessionScreen : public engine::GameStatus {
public:
    // A new game lies on the table, dealt at once or when a search found its number.
    virtual void gameDealt() = 0;

protected:
    ~SessionScreen() override = default;
};

// What the session needs of the program around it.
struct SessionTies {
    StartupFolder folder;
    GameTally::Calendar now;
    platform::PostToWindowThread post;
    GameTally::AwaitPause awaitPause;
    platform::SoundEffects& effects;
};

// The commands that deal a new game.
enum class NewGame { Restart, Klondike, Quatro };

class Session : private engine::GameStatus {
public:
    Session(SessionScreen& screen, SessionTies ties);

    engine::SettingsRecord settings;
    engine::Table table;
    TableKeys keys;

    // Start-up, once the preferences are read and before the display class is set: with
    // Options > Resume game at start, the saved game is taken up, with the options it is
    // played by.
    void takeUpSavedGame();
    // Start-up, once the options are read: the saved game taken up, when it can be played
    // here, or a new deal.
    void dealFirstGame();
    // The game before it ends as lost. The deal is the calendar's second, unless that would
    // deal the last number again or one before it: then the number after the last. With
    // Options > Winnable deals only, a Klondike deal is the first winnable one from there,
    // dealt when the search has found it.
    void dealNew(NewGame command);
    // Game > Select deal: the game dealt at that calendar time, in the variant now played.
    void selectDeal(std::uint32_t number);
    // The program closes: a game played counts as lost, unless it is kept to resume.
    void quit();

    // The player's own options, read at start-up; the defaults until then.
    void readPreferences();
    const Preferences& preferences() const { return preferences_; }
    // Kept at once in the player's folder; when they cannot be, the player hears so once a run
    // and they hold for the run all the same.
    void changePreferences(const Preferences& changed);

    GameTally& tally() { return tally_; }
    SolverHelp& help() { return help_; }
    NewDeals& newDeals() { return newDeals_; }
    CardSound& cardSound() { return cardSound_; }
    const StartupFolder& folder() const { return folder_; }

private:
    void dealt();
    void usePreferences();
    // After whatever changed the game: kept for resuming when the player wants it.
    void keepGame();
    GameInProgress::Played played() const;

    // engine::GameStatus: the table's news passes through to the screen, and the tally and
    // the help hear what concerns them first.
    void showScore(const std::string& text) override { screen_.showScore(text); }
    void showTime(const std::string& text) override;
    void startClock() override { screen_.startClock(); }
    void stopClock() override { screen_.stopClock(); }
    void variantSwitched(bool klondike) override { screen_.variantSwitched(klondike); }
    void quatroRefused() override { screen_.quatroRefused(); }
    void klondikeWon(bool highScoreEligible) override;
    void quatroWon() override;
    void gestureEnded(bool undoAvailable) override;

    SessionScreen& screen_;
    const StartupFolder folder_;
    const GameTally::Calendar now_;
    PreferencesFile preferencesFile_;
    Preferences preferences_;
    bool toldPreferencesNotSaved_ = false;
    GameInProgress inProgress_;
    std::optional<SavedGame> savedGame_;
    // From the first deal on: nothing is saved before the saved game is taken up.
    bool keeping_ = false;
    CardSound cardSound_;
    GameTally tally_;
    NewDeals newDeals_;
    // Last: its searches report to the members above until it is gone.
    SolverHelp help_;
};

}  // namespace game
