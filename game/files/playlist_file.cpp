#include "game/files/playlist_file.h"

#include "game/files/messages.h"
#include "game/files/text_lines.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

// Ten thousand songs fit however long their paths (PATH_MAX, 4096 bytes, and the line end):
// about 40 MB. Every entry costs memory however short it is, so their number is bounded
// too, far above any playlist a player keeps.
constexpr std::size_t kMostSongs = 10'000;
constexpr std::size_t kLongestPath = 4096;
constexpr std::size_t kReadLimit = kMostSongs * (kLongestPath + 2);
constexpr std::size_t kEntryLimit = 1 << 20;

std::optional<TextFile> readPlaylistFile(const std::string& path) {
    return readTextFile(path, kReadLimit, kEntryLimit);
}

}  // namespace

std::optional<Playlist> ReadPlaylist(const StartupFolder& folder) {
    auto read = readPlaylistFile(folder.existingDataFile(kPlaylistFileName));
    if (!read) return std::nullopt;
    if (read->cut) platform::showMessage(messages::kPlaylistCut, messages::kSystemErrorCaption);
    return std::move(read->lines);
}

bool SavePlaylist(const Playlist& playlist, const StartupFolder& folder) {
    if (!folder.savesAllowed()) return false;
    const std::string path = folder.existingDataFile(kPlaylistFileName);
    const auto onDisk = readPlaylistFile(path);
    if (onDisk && onDisk->cut && !platform::askQuestion(messages::kReplaceCutPlaylist, messages::kPlaylistCaption)) {
        return false;
    }
    if (platform::saveFileAtomically(path, crLfLines(playlist))) return true;
    platform::showMessage(messages::cannotCreateFile(path), messages::kSystemErrorCaption);
    return false;
}

}  // namespace game
