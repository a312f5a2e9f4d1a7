#pragma once
// Options > Resume game at start: the game in progress kept in the player's folder after
// every gesture, command and clock tick, and taken up at the next start. A new game starts
// the file anew with the whole game; after that each save adds only what changed, so a save
// costs about one table, and a game killed at any moment loses at most its last gesture.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/files/saved_game.h"
#include "game/files/startup_folder.h"
#include "platform/journal_file.h"

namespace game {

class GameInProgress {
public:
    explicit GameInProgress(StartupFolder folder);

    // The saved game, when there is one that can be played on: sound, in a format this game
    // reads, with its card set at hand. Any other is put aside as "Game.sav.damaged", once,
    // and the player hears so.
    std::optional<SavedGame> takeUp();

    // The game on the table, as the tally sees it.
    struct Played {
        bool played = false;
        std::uint32_t seconds = 0;
    };
    // A new game on the table: the file starts anew.
    void startAnew(const engine::Table& table, const engine::SettingsRecord& settings, Played played);
    // The same game later: what changed is added. A won game is no game to resume.
    void save(const engine::Table& table, const engine::SettingsRecord& settings, Played played);
    // No game to resume any more: the file goes.
    void forget();

private:
    // Which history entries the file holds, by the history's own numbers.
    struct Written {
        std::deque<std::uint64_t> undo;
        std::deque<std::uint64_t> redo;
    };
    void putAside(const std::string& path, const std::string& why);

    StartupFolder folder_;
    std::optional<platform::JournalFile> journal_;
    Written written_;
};

}  // namespace game
