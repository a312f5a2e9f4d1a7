#include "game/files/playlist_file.h"

#include "game/files/messages.h"
#include "game/files/text_lines.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

// Ten thousand songs with long paths fit; a larger file is no playlist a player keeps.
constexpr std::size_t kReadLimit = 1 << 20;

}  // namespace

std::optional<Playlist> ReadPlaylist(const StartupFolder& folder) {
    return readTextLines(folder.existingDataFile(kPlaylistFileName), kReadLimit);
}

bool SavePlaylist(const Playlist& playlist, const StartupFolder& folder) {
    const std::string path = folder.existingDataFile(kPlaylistFileName);
    if (platform::saveFileAtomically(path, crLfLines(playlist))) return true;
    platform::showMessage(messages::cannotCreateFile(path), messages::kSystemErrorCaption);
    return false;
}

}  // namespace game
