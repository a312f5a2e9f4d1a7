/*
 * Keeps the list of logged games in memory and carries to disk what is not there yet. New games
 * wait in unsaved_ and verdicts in unsavedVerdicts_ until saveWaiting gets them written under the
 * folder's lock; a second file takes the games the log refuses.
 */
#include "game/files/statistics_log.h"

#include <cstdio>

#include "game/files/game_log_file.h"
#include "platform/folder_lock.h"

namespace game {

void StatisticsLog::readFile() {
    // An unreadable log leaves games_ set but fileRead_ false, which makes saveWaiting read again
    // after its next success.
    const auto logged = ReadGameLog(folder_.existingDataFile(kGameLogFileName));
    // What is shown stays until the file can be read.
    if (games_ && !logged) return;
    const auto waitingInFile = ReadGameLog(folder_.existingDataFile(kUnsavedGamesFileName));
    fileRead_ = logged.has_value();
    std::vector<LoggedGame> games = logged.value_or(std::vector<LoggedGame>());
    if (waitingInFile) games.insert(games.end(), waitingInFile->begin(), waitingInFile->end());
    games.insert(games.end(), unsaved_.begin(), unsaved_.end());
    games_ = std::move(games);
}

const std::vector<LoggedGame>& StatisticsLog::games() {
    if (!games_) readFile();
    return *games_;
}

bool StatisticsLog::add(const LoggedGame& game) {
    // Loads the list first, so that readFile does not add the new game a second time from
    // unsaved_.
    games();
    games_->push_back(game);
    unsaved_.push_back(game);
    return saveWaiting();
}

bool StatisticsLog::judge(const LoggedGame& game, Winnable winnable) {
    games();
    // unsaved_ holds copies, so the verdict has to reach both lists, or the game would be written
    // as still pending.
    for (std::vector<LoggedGame>* games : {&*games_, &unsaved_}) {
        for (LoggedGame& logged : *games) {
            if (logged.winnable == Winnable::Pending && SameGame(logged, game)) logged.winnable = winnable;
        }
    }
    unsavedVerdicts_.push_back({game, winnable});
    return saveWaiting();
}

bool StatisticsLog::saveWaiting() {
    // A game that may not write here has said so once, at its start.
    if (folder_.refusesSaves()) return false;
    bool saved = false;
    {
        const platform::FolderLock lock(folder_.path());
        const bool gamesSaved = appendWaitingGames();
        // Games go first, so that a verdict can find its game in the log. The verdicts are tried
        // even when the games failed.
        saved = writeWaitingVerdicts() && gamesSaved;
    }
    if (saved && games_ && !fileRead_) readFile();
    return saved;
}

bool StatisticsLog::appendWaitingGames() {
    const std::string unsavedPath = folder_.existingDataFile(kUnsavedGamesFileName);
    // Those another game of the folder, or this one before a restart, could not save.
    const auto waitingInFile = ReadGameLog(unsavedPath);
    std::vector<LoggedGame> waiting = waitingInFile.value_or(std::vector<LoggedGame>());
    waiting.insert(waiting.end(), unsaved_.begin(), unsaved_.end());
    if (waiting.empty()) return true;
    if (AppendToGameLog(folder_.existingDataFile(kGameLogFileName), waiting)) {
        // Removed only after the log has taken its games; left in place, they would be appended
        // again next time.
        if (waitingInFile && !waitingInFile->empty()) std::remove(unsavedPath.c_str());
        unsaved_.clear();
        return true;
    }
    // Adds only this run's games, since the older ones are in that file already.
    if (!unsaved_.empty() && AppendToGameLog(unsavedPath, unsaved_)) unsaved_.clear();
    return false;
}

bool StatisticsLog::writeWaitingVerdicts() {
    const std::string logPath = folder_.existingDataFile(kGameLogFileName);
    const std::string unsavedPath = folder_.existingDataFile(kUnsavedGamesFileName);
    // A verdict is dropped once both calls succeed; otherwise it waits for the next save.
    std::erase_if(unsavedVerdicts_, [&](const Verdict& verdict) {
        return JudgeInGameLog(logPath, verdict.game, verdict.winnable) &&
               JudgeInGameLog(unsavedPath, verdict.game, verdict.winnable);
    });
    return unsavedVerdicts_.empty();
}

bool StatisticsLog::reset() {
    if (folder_.refusesSaves()) return false;
    {
        const platform::FolderLock lock(folder_.path());
        // Memory is cleared only after the log was emptied, so a failure changes nothing shown.
        if (!EmptyGameLog(folder_.existingDataFile(kGameLogFileName))) return false;
        std::remove(folder_.existingDataFile(kUnsavedGamesFileName).c_str());
    }
    games_ = std::vector<LoggedGame>();
    fileRead_ = true;
    unsaved_.clear();
    unsavedVerdicts_.clear();
    return true;
}

}  // namespace game
