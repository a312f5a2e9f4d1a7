/*
 * Runs a game from start-up to its end and keeps the tally, the saved game, the solver's help and
 * the screen in step with the table. Start-up has a fixed order: readPreferences, takeUpSavedGame,
 * then dealFirstGame, which sets keeping_ and so allows saving. After that, the commands change
 * the table, and the table reports back through the GameStatus methods, which do the bookkeeping
 * before they tell the screen.
 */
#include "game/session/session.h"

#include <limits>

#include "game/engine/options.h"
#include "game/files/messages.h"
#include "platform/message.h"

namespace game {
namespace {

constexpr const char* kCardSoundFile = "vadi_1.wav";

}  // namespace

// Members are built in the order the class declares them. folder_ and now_ are moved out of ties
// early, so the members after them must read these two and not ties.folder or ties.now.
Session::Session(SessionScreen& screen, SessionTies ties)
    : table(settings, *this),
      screen_(screen),
      folder_(std::move(ties.folder)),
      now_(std::move(ties.now)),
      inProgress_(folder_),
      cardSound_(ties.effects, folder_.DataFilePath(kCardSoundFile)),
      tally_(table, settings, folder_, now_, ties.post, std::move(ties.awaitPause)),
      newDeals_(ties.post),
      help_(table, settings, ties.post) {}

void Session::takeUpSavedGame() {
    if (!preferences_.resumeGame) return;
    savedGame_ = inProgress_.takeUp();
    // The options change here, before any deal, so that the saved game is later resumed under the
    // ones it was played by.
    if (savedGame_) settings = savedGame_->settings;
}

void Session::dealFirstGame() {
    // A smaller screen may have refused the saved game's Quatro.
    if (savedGame_ && engine::isKlondike(settings) == engine::isKlondike(savedGame_->settings)) {
        // The undo and redo steps are moved out, which leaves savedGame_ spent; it is reset below.
        table.resumeGame(savedGame_->now, std::move(savedGame_->undo), std::move(savedGame_->redo));
        // A saved game that did not count as played passes no time at all, which differs from zero
        // seconds.
        tally_.resumed(savedGame_->played ? std::optional(savedGame_->secondsPlayed) : std::nullopt);
    } else {
        table.DealFirstGame(now_());
        tally_.dealt();
    }
    savedGame_.reset();
    keeping_ = true;
    if (preferences_.resumeGame) inProgress_.startAnew(table, settings, played());
}

void Session::dealNew(NewGame command) {
    const bool klondikeNext =
        command == NewGame::Klondike || (command == NewGame::Restart && engine::isKlondike(settings));
    const auto now = static_cast<std::uint32_t>(now_());
    const std::uint32_t last = table.state().DealNumber;
    // With the last deal 100, a clock at 105 gives 105, while 100 or 90 gives 101. At the largest
    // number, last + 1 would wrap to 0, so the clock's number is taken instead.
    const std::uint32_t first = now > last || last == std::numeric_limits<std::uint32_t>::max() ? now : last + 1;
    newDeals_.choose(first, klondikeNext, settings.LevelSetting(),
                     settings.ScoreSetting(), [this, command](std::uint32_t number) {
                         // The old game ends only when the number is there. During a search it
                         // stays on the table and can still be played or won.
                         tally_.ended(false);
                         switch (command) {
                             case NewGame::Restart: table.Restart1Click(number); break;
                             case NewGame::Klondike: table.Klondike1Click(number); break;
                             case NewGame::Quatro: table.Quatro1Click(number); break;
                         }
                         dealt();
                     });
}

// The number is the player's own, so it goes straight to the table without the search for a
// winnable deal.
void Session::selectDeal(std::uint32_t number) {
    tally_.ended(false);
    table.Restart1Click(number);
    dealt();
}

void Session::dealt() {
    tally_.dealt();
    if (keeping_ && preferences_.resumeGame) inProgress_.startAnew(table, settings, played());
    help_.positionMayHaveChanged();
    screen_.gameDealt();
}

void Session::readPreferences() {
    preferencesFile_ = PreferencesFile::read(folder_);
    preferences_ = preferencesFile_.preferences();
    usePreferences();
}

void Session::changePreferences(const Preferences& changed) {
    if (changed == preferences_) return;
    preferences_ = changed;
    // Put to use before the save, so that the choice holds for this run even when writing fails.
    usePreferences();
    const PreferencesSave saved = preferencesFile_.save(changed, folder_);
    // Later changes still try to save; only the message is held back after the first failure.
    if (saved == PreferencesSave::Saved || toldPreferencesNotSaved_) return;
    toldPreferencesNotSaved_ = true;
    // A folder the game may not write says why, as every other save there does.
    if (folder_.refusesSaves()) {
        folder_.savesAllowed();
    } else {
        platform::showMessage(messages::preferencesNotSaved(folder_.existingDataFile(kPreferencesFileName)),
                              messages::kSystemErrorCaption);
    }
}

void Session::usePreferences() {
    newDeals_.setWinnableOnly(preferences_.winnableDealsOnly);
    help_.showWinnable(preferences_.showIfWinnable);
    // Before the first deal, startAnew or forget would act on the kept game while it may still be
    // waiting to be taken up.
    if (!keeping_) return;
    if (preferences_.resumeGame) {
        inProgress_.startAnew(table, settings, played());
    } else {
        inProgress_.forget();
    }
}

void Session::keepGame() {
    // During a drag the lifted cards are out of their pile, so the table is not saved then.
    if (keeping_ && preferences_.resumeGame && !table.dragging()) inProgress_.save(table, settings, played());
}

GameInProgress::Played Session::played() const {
    // The flag tells a game that has not counted yet from one at zero seconds; both carry the
    // number 0.
    const auto seconds = tally_.secondsPlayed();
    return {seconds.has_value(), seconds.value_or(0)};
}

void Session::quit() {
    // A game kept to resume goes on at the next start, and counts when it ends there.
    if (preferences_.resumeGame && keeping_) {
        keepGame();
        return;
    }
    tally_.ended(false);
}

void Session::klondikeWon(bool highScoreEligible) {
    // The win is counted and the kept game dropped before the screen hears of it, so a won game is
    // not left to be resumed.
    tally_.ended(true);
    inProgress_.forget();
    screen_.klondikeWon(highScoreEligible);
}

void Session::quatroWon() {
    tally_.ended(true);
    inProgress_.forget();
    screen_.quatroWon();
}

void Session::gestureEnded(bool undoAvailable) {
    // The tally hears of the move first, so that the save below takes its state after the move.
    tally_.moved();
    keepGame();
    help_.positionMayHaveChanged();
    screen_.gestureEnded(undoAvailable);
}

void Session::showTime(const std::string& text) {
    // Saving with each new time text keeps the stored seconds close to the clock even when no card
    // moves.
    keepGame();
    screen_.showTime(text);
}

}  // namespace game
