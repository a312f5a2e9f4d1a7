#include "game/files/playlist_file.h"

#include "game/files/text_lines.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {

std::optional<Playlist> ReadPlaylist(const StartupFolder& folder) {
    return readTextLines(folder.existingDataFile(kPlaylistFileName));
}

bool SavePlaylist(const Playlist& playlist, const StartupFolder& folder) {
    const std::string path = folder.existingDataFile(kPlaylistFileName);
    if (platform::saveFileAtomically(path, crLfLines(playlist))) return true;
    platform::showMessage("Cannot create file " + path, "System error");
    return false;
}

}  // namespace game
