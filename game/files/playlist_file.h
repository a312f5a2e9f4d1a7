#pragma once
// "Playlist.ini": the songs to play, one full path per line, in playing order. Read once at
// start-up; written only by the playlist editor's Save.
#include <optional>
#include <string>
#include <vector>

#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kPlaylistFileName = "Playlist.ini";

using Playlist = std::vector<std::string>;

// The songs of the file in the start folder, empty lines included; none when there is no
// file or it cannot be read.
std::optional<Playlist> ReadPlaylist(const StartupFolder& folder);

// Replaces the file with every entry followed by CR LF. A failed write leaves the old file
// whole and says so.
bool SavePlaylist(const Playlist& playlist, const StartupFolder& folder);

}  // namespace game
