#include "game/files/game_log_file.h"

#include "game/files/text_lines.h"
#include "platform/folder_lock.h"
#include "platform/save_file.h"

namespace game {

namespace {

constexpr std::size_t kByteLimit = std::size_t{16} << 20;
constexpr std::size_t kLineLimit = 200'000;

}  // namespace

std::vector<LoggedGame> LoadGameLog(const StartupFolder& folder) {
    const auto file = readTextFile(folder.existingDataFile(kGameLogFileName), kByteLimit, kLineLimit);
    if (!file) return {};
    return GamesOfLines(file->lines);
}

std::optional<std::vector<LoggedGame>> ChangeGameLog(const StartupFolder& folder,
                                                     const std::function<void(std::vector<LoggedGame>&)>& change) {
    if (!folder.savesAllowed()) return std::nullopt;
    const platform::FolderLock lock(folder.path());
    std::vector<LoggedGame> games = LoadGameLog(folder);
    change(games);
    if (!platform::saveFileAtomically(folder.existingDataFile(kGameLogFileName), crLfLines(LinesOfGames(games)))) {
        return std::nullopt;
    }
    return games;
}

}  // namespace game
