#pragma once
// Every text and caption the game shows the player, kept as its players have always seen
// them, spelling included.
#include <string>

namespace game::messages {

inline constexpr const char* kSystemErrorCaption = "System error";

// Settings: the two failures to read differ in their caption.
inline constexpr const char* kSettingsOpenError = "Error opening VADIVEXA.INI file !!";
inline constexpr const char* kSettingsMissingCaption = "System error(2)";
inline constexpr const char* kSettingsWrongLengthCaption = "System error(1)";
inline constexpr const char* kSettingsWriteError = "Error writing VADIVEXA.INI file !!";

// An installed game whose player's folder cannot be made or filled.
inline std::string playerFolderUnusable(const std::string& folder) {
    const std::string cause = folder.empty() ? "No folder of your own was found" : "Cannot use the folder " + folder;
    return cause +
           " !! The game plays from its installed data and saves nothing: no settings, high scores, playlist or "
           "statistics.";
}

// Said once a run: the games are kept and saved later, so nothing more needs saying.
inline std::string statisticsNotSaved(const std::string& path) {
    return "Cannot save the statistics in " + path +
           " !! The games played are kept and saved as soon as the file can be written.";
}

// Said once a run: the options hold for the run all the same.
inline std::string preferencesNotSaved(const std::string& path) {
    return "Cannot save the preferences in " + path + " !! The options chosen hold until the game is closed.";
}

// A saved game that cannot be played on: a new deal comes instead, and the file is kept
// aside for the player.
inline constexpr const char* kSavedGameDamaged = "It is damaged.";
inline constexpr const char* kSavedGameNewer = "It was saved by a newer version of the game.";
inline std::string savedGameCardSetGone(const std::string& cardSet) {
    return "Its card set " + cardSet + " is gone.";
}
inline std::string savedGameNotResumed(const std::string& why, const std::string& keptAs) {
    return "The game in progress cannot be resumed. " + why + " It is kept as " + keptAs + " and a new game is dealt.";
}

// High scores and playlist.
inline std::string cannotCreateFile(const std::string& path) {
    return "Cannot create file " + path;
}

// The screen and the card set.
inline constexpr const char* kFewColours = "The game requires 32000 colors or higher for optimal performance !!!";
inline constexpr const char* kFewColoursCaption = "System Message";
inline constexpr const char* kScreenTooSmall = "This game can only work in 800 x 600 and higher !!";
inline constexpr const char* kCardSetPathTooLong = "The path of this card set is longer than 255 characters !!";

// Music.
inline constexpr const char* kMissingSong = "Cound not find music file!!!";
inline constexpr const char* kMissingSongCaption = "Error";
inline constexpr const char* kMp3Failed = "Error playing mp3 file !!";
inline constexpr const char* kMidiPlayFailed = "Error playing midi file !!";
inline constexpr const char* kNoMp3Library = "Can't load MPEG library";
// The box of a failure nobody caught names the program.
inline constexpr const char* kProgramCaption = "VEXA's Klondike";

inline std::string midiOpenFailed(int number, const std::string& text) {
    return "Error " + std::to_string(number) + ": " + text;
}

// A playlist file longer than the game reads whole.
inline constexpr const char* kPlaylistCut = "Playlist.ini is too long: only its first songs are played !!";
inline constexpr const char* kReplaceCutPlaylist =
    "Playlist.ini is too long to be read whole. Replace all of it with this list ?";
inline constexpr const char* kPlaylistCaption = "Music Playlist";

}  // namespace game::messages
