#pragma once
// The log of finished games as one game keeps it: the file's newest games, and the games it
// could not save yet. A game that cannot be saved (a full disk, a read-only folder, a log that
// cannot be read or written) is kept and saved with the next save that succeeds; at a failed
// save it waits in "Statistics-unsaved.csv" beside the log when that can be written, so a
// restart does not lose it either, and any game of the folder saves it in time. Every change
// holds the folder's lock only while it reads and writes: nothing here asks or tells the player.
#include <cstddef>
#include <optional>
#include <vector>

#include "game/files/game_log.h"
#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kUnsavedGamesFileName = "Statistics-unsaved.csv";

class StatisticsLog {
public:
    explicit StatisticsLog(StartupFolder folder) : folder_(std::move(folder)) {}

    // The file's newest games, then those still to be saved; read at the first call. A log
    // that could not be read is read again after the next save that succeeds.
    const std::vector<LoggedGame>& games();
    // Whether games() holds what the log file holds.
    bool fileRead() const { return fileRead_; }

    // Each is false when something could not be saved to the log; it is tried again with
    // every later change and with saveWaiting().
    bool add(const LoggedGame& game);
    // The verdict of the game, pending until now, in games() and in its line.
    bool judge(const LoggedGame& game, Winnable winnable);
    bool saveWaiting();

    // Every game forgotten, in the file and here; false when the log could not be emptied.
    bool reset();

private:
    struct Verdict {
        LoggedGame game;
        Winnable winnable;
    };

    // Under the folder's lock.
    bool appendWaitingGames();
    bool writeWaitingVerdicts();
    void readFile();

    StartupFolder folder_;
    std::optional<std::vector<LoggedGame>> games_;
    bool fileRead_ = false;
    // Games and verdicts that no file holds yet.
    std::vector<LoggedGame> unsaved_;
    std::vector<Verdict> unsavedVerdicts_;
};

}  // namespace game
