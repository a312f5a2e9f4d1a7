#pragma once
// "Playlist.ini": the songs to play, one full path per line, in playing order. Read once at
// start-up; written only by the playlist editor's Save. A path is kept as the bytes the file
// holds, whatever their encoding.
#include <optional>
#include <string>
#include <vector>

#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kPlaylistFileName = "Playlist.ini";

using Playlist = std::vector<std::string>;

// The songs of the file in the start folder, empty lines included; none when there is no
// file or it cannot be read. A file too long to read whole gives its first songs and says so.
std::optional<Playlist> ReadPlaylist(const StartupFolder& folder);

// Replaces the file with every entry followed by CR LF. A failed write leaves the old file
// whole and says so. A file too long to have been read whole holds songs that no list of
// the game has, so it is replaced only when the player agrees.
bool SavePlaylist(const Playlist& playlist, const StartupFolder& folder);

}  // namespace game
