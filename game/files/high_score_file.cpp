#include "game/files/high_score_file.h"

#include "game/files/messages.h"
#include "game/files/text_lines.h"
#include "platform/find_file.h"
#include "platform/folder_lock.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

// Thirty lines of names and numbers need a few hundred bytes.
constexpr std::size_t kReadLimit = 64 * 1024;

// The table as the file holds it now. A file that is there but cannot be read is not
// replaced by the defaults: this game's own table stands in for it.
HighScoreTable tableOnDisk(const StartupFolder& folder, const HighScoreTable& fallback) {
    const auto path = platform::findFileIgnoringCase(folder.path(), kHighScoreFileName);
    if (!path) return HighScoreTable::defaults();
    const auto lines = readTextLines(*path, kReadLimit);
    if (!lines) return fallback;
    return HighScoreTable::fromLines(*lines);
}

}  // namespace

HighScoreTable LoadHighScores(const StartupFolder& folder) {
    const auto lines = readTextLines(folder.existingDataFile(kHighScoreFileName), kReadLimit);
    if (!lines) return HighScoreTable::defaults();
    return HighScoreTable::fromLines(*lines);
}

bool SaveHighScores(HighScoreTable& table, const std::optional<NameConfirmation>& confirmation,
                    const StartupFolder& folder) {
    if (!folder.savesAllowed()) return false;
    const std::string path = folder.existingDataFile(kHighScoreFileName);
    // The lock is let go before the player is told: the message's event loop goes on
    // running, and other games of the folder with it, and each may want the lock.
    {
        const platform::FolderLock lock(folder.path());
        HighScoreTable merged = tableOnDisk(folder, table);
        if (confirmation) merged.take(*confirmation);
        if (platform::saveFileAtomically(path, crLfLines(merged.lines()))) {
            table = std::move(merged);
            return true;
        }
    }
    platform::showMessage(messages::cannotCreateFile(path), messages::kSystemErrorCaption);
    return false;
}

}  // namespace game
