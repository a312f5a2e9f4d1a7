#include "game/session/session.h"

#include "game/engine/options.h"
#include "game/files/messages.h"
#include "platform/message.h"

namespace game {
namespace {

constexpr const char* kCardSoundFile = "vadi_1.wav";

}  // namespace

Session::Session(SessionScreen& screen, SessionTies ties)
    : table(settings, *this),
      screen_(screen),
      folder_(std::move(ties.folder)),
      now_(std::move(ties.now)),
      cardSound_(ties.effects, folder_.DataFilePath(kCardSoundFile)),
      tally_(table, settings, folder_, now_, ties.post, std::move(ties.awaitPause)),
      newDeals_(ties.post),
      help_(table, settings, ties.post) {}

void Session::dealFirstGame() {
    table.DealFirstGame(now_());
    tally_.dealt();
}

void Session::dealNew(NewGame command) {
    const bool klondikeNext =
        command == NewGame::Klondike || (command == NewGame::Restart && engine::isKlondike(settings));
    newDeals_.choose(static_cast<std::uint32_t>(now_()), klondikeNext, settings.LevelSetting(),
                     settings.ScoreSetting(), [this, command](std::uint32_t number) {
                         tally_.ended(false);
                         switch (command) {
                             case NewGame::Restart: table.Restart1Click(number); break;
                             case NewGame::Klondike: table.Klondike1Click(number); break;
                             case NewGame::Quatro: table.Quatro1Click(number); break;
                         }
                         dealt();
                     });
}

void Session::selectDeal(std::uint32_t number) {
    tally_.ended(false);
    table.Restart1Click(number);
    dealt();
}

void Session::dealt() {
    tally_.dealt();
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
    usePreferences();
    const PreferencesSave saved = preferencesFile_.save(changed, folder_);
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
}

void Session::quit() {
    tally_.ended(false);
}

void Session::klondikeWon(bool highScoreEligible) {
    tally_.ended(true);
    screen_.klondikeWon(highScoreEligible);
}

void Session::quatroWon() {
    tally_.ended(true);
    screen_.quatroWon();
}

void Session::gestureEnded(bool undoAvailable) {
    tally_.moved();
    help_.positionMayHaveChanged();
    screen_.gestureEnded(undoAvailable);
}

}  // namespace game
