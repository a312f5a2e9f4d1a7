#pragma once
// The game's own data files (settings when saved, high scores, playlist, sounds, help) live in
// the folder that was current at start-up; the card-set dialog changes the current folder
// later, so the start folder is captured once and every data file is named from it.
#include <optional>
#include <string>

namespace game {

class StartupFolder {
public:
    // The process's current folder now.
    static StartupFolder capture();
    explicit StartupFolder(std::string folder) : folder_(std::move(folder)) {}
    // A folder the game only reads from, such as the installed data: every save is refused
    // with `whyNoSaves`, never written somewhere else.
    StartupFolder(std::string folder, std::string whyNoSaves)
        : folder_(std::move(folder)), whyNoSaves_(std::move(whyNoSaves)) {}

    const std::string& path() const { return folder_; }
    // The folder joined with a file name; a folder that already ends in "/" (the root) gets
    // no second separator.
    std::string DataFilePath(const std::string& name) const;
    // Like DataFilePath, but an existing file whose name differs only in letter case is the
    // one meant ("Vadi.ini" and "vadi.ini" are one file to the game).
    std::string existingDataFile(const std::string& name) const;

    // False, after telling the player why, when the game may not write here.
    bool savesAllowed() const;
    // The same without a word, for saves the player did not ask for.
    bool refusesSaves() const { return whyNoSaves_.has_value(); }

private:
    std::string folder_;
    std::optional<std::string> whyNoSaves_;
};

}  // namespace game
