#pragma once
// The game's own data files (settings when saved, high scores, playlist, sounds, help) live in
// the folder that was current at start-up; the card-set dialog changes the current folder
// later, so the start folder is captured once and every data file is named from it.
#include <string>

namespace game {

class StartupFolder {
public:
    // The process's current folder now.
    static StartupFolder capture();
    explicit StartupFolder(std::string folder) : folder_(std::move(folder)) {}

    const std::string& path() const { return folder_; }
    // The folder joined with a file name; a folder that already ends in "/" (the root) gets
    // no second separator.
    std::string DataFilePath(const std::string& name) const;
    // Like DataFilePath, but an existing file whose name differs only in letter case is the
    // one meant ("Vadi.ini" and "vadi.ini" are one file to the game).
    std::string existingDataFile(const std::string& name) const;

private:
    std::string folder_;
};

}  // namespace game
