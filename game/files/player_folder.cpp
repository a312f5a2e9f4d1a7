/*
 * Prepares the folder the game plays in. The installed tree is copied into the player's folder,
 * then a first playlist is made, and the process changes into that folder. The playlist comes
 * second because it lists the copies it finds there, and it is tried only when the copying was
 * complete. When one of these steps reports failure, the game enters the installed folder instead,
 * with a StartupFolder that carries the reason.
 */
#include "game/files/player_folder.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

#include "game/files/messages.h"
#include "game/files/playlist_file.h"
#include "platform/find_file.h"
#include "platform/input_file.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool copyIfMissing(const fs::path& from, const fs::path& toFolder) {
    const std::string name = from.filename().string();
    if (platform::findFileIgnoringCase(toFolder.string(), name)) return true;
    // The largest limit there is, since a bounded read could yield only the start of a long file.
    const auto bytes = platform::readFileStart(from.string(), std::numeric_limits<std::size_t>::max());
    // Written whole or not at all: a copy cut short would pass for the player's own file.
    return bytes && platform::saveFileAtomically((toFolder / name).string(), *bytes);
}

bool isSong(const fs::path& file) {
    const std::string extension = file.extension().string();
    return platform::equalIgnoringCase(extension, ".mid") || platform::equalIgnoringCase(extension, ".mp3");
}

bool copyMissingFiles(const fs::path& installed, const fs::path& player) {
    std::error_code error;
    fs::create_directories(player, error);
    // The second test catches a path that exists but is no folder.
    if (error || !fs::is_directory(player)) return false;
    bool complete = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(installed, error)) {
        if (entry.is_directory()) {
            // A folder the player has under another case, "Songs" for "songs", is filled itself
            // and gets no twin beside it.
            const auto existing = platform::findFileIgnoringCase(player.string(), entry.path().filename().string());
            // Unlike &&, &= still makes the call after an earlier failure, so one bad file does
            // not keep the rest from being copied.
            complete &=
                copyMissingFiles(entry.path(), existing ? fs::path(*existing) : player / entry.path().filename());
        } else if (entry.is_regular_file()) {
            complete &= copyIfMissing(entry.path(), player);
        }
    }
    // An installed folder that cannot be opened gives a loop of no rounds, with complete still
    // true; only error tells of it.
    return complete && !error;
}

// A playlist names its songs by full path, so none can be installed; the player's copies of
// the installed songs make the first one, in name order.
bool writeFirstPlaylist(const fs::path& installed, const fs::path& player) {
    if (platform::findFileIgnoringCase(player.string(), kPlaylistFileName)) return true;
    Playlist songs;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(installed, error)) {
        if (entry.is_regular_file() && isSong(entry.path())) {
            // The copy's name may differ in case from the installed one, so the path comes from
            // the lookup.
            const auto copy = platform::findFileIgnoringCase(player.string(), entry.path().filename().string());
            if (copy) songs.push_back(*copy);
        }
    }
    if (error) return false;
    // No playlist is written, so a later start that finds songs can still make one.
    if (songs.empty()) return true;
    // A directory is listed in no particular order.
    std::sort(songs.begin(), songs.end());
    // The process has not entered the player's folder yet, so the folder is named outright.
    return SavePlaylist(songs, StartupFolder(player.string()));
}

}  // namespace

bool fillPlayerFolder(const fs::path& installed, const fs::path& player) {
    return copyMissingFiles(installed, player) && writeFirstPlaylist(installed, player);
}

StartupFolder enterPlayFolder(const fs::path& installed, const std::optional<fs::path>& player) {
    std::error_code error;
    if (player && fillPlayerFolder(installed, *player)) {
        fs::current_path(*player, error);
        if (!error) return StartupFolder::capture();
    }
    const std::string why = messages::playerFolderUnusable(player ? player->string() : std::string());
    platform::showMessage(why, messages::kSystemErrorCaption);
    fs::current_path(installed, error);
    return StartupFolder(installed.string(), why);
}

}  // namespace game
