#include "game/files/game_log_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "game/files/text_lines.h"
#include "platform/append_file.h"
#include "platform/input_file.h"
#include "platform/save_file.h"

namespace game {

namespace {

// About 80 bytes a game: more than twenty years of a player who finishes thirty games a day.
constexpr std::size_t kNewestBytes = std::size_t{24} << 20;
constexpr std::size_t kNewestGames = 300'000;
// A verdict rewrites the log whole; a larger one keeps its lines pending.
constexpr std::uint64_t kLargestRewritten = std::uint64_t{64} << 20;

bool missing(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The bytes from `offset` to the end, all of them or nothing.
std::optional<std::vector<std::uint8_t>> bytesFrom(const platform::InputFile& file, std::uint64_t offset) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.length() - offset));
    if (file.readAt(offset, bytes.size(), bytes.data()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool isLineEnd(std::uint8_t byte) {
    return byte == '\r' || byte == '\n';
}

}  // namespace

std::optional<std::vector<LoggedGame>> ReadGameLog(const std::string& path) {
    if (missing(path)) return std::vector<LoggedGame>();
    const auto file = platform::InputFile::open(path);
    if (!file) return std::nullopt;
    const std::uint64_t offset = file->length() > kNewestBytes ? file->length() - kNewestBytes : 0;
    auto bytes = bytesFrom(*file, offset);
    if (!bytes) return std::nullopt;
    // A line the bound cuts through is not read in part.
    if (offset > 0) {
        const auto end = std::find_if(bytes->begin(), bytes->end(), isLineEnd);
        bytes->erase(bytes->begin(), end);
    }
    std::vector<LoggedGame> games = GamesOfLines(textLines(*bytes));
    if (games.size() > kNewestGames) games.erase(games.begin(), games.end() - kNewestGames);
    return games;
}

bool AppendToGameLog(const std::string& path, const std::vector<LoggedGame>& games) {
    if (games.empty()) return true;
    return platform::appendToFile(path, [&games](const platform::FileEnd& end) {
        std::vector<std::string> lines;
        if (!end.lastByte) lines.emplace_back(kGameLogHeader);
        for (const LoggedGame& game : games) lines.push_back(LogLine(game));
        std::vector<std::uint8_t> bytes = crLfLines(lines);
        // A last line left without its end, by a hand or a crash, keeps its bytes.
        if (end.lastByte && !isLineEnd(*end.lastByte)) bytes.insert(bytes.begin(), {'\r', '\n'});
        return bytes;
    });
}

bool JudgeInGameLog(const std::string& path, const LoggedGame& game, Winnable winnable) {
    if (missing(path)) return true;
    const auto file = platform::InputFile::open(path);
    if (!file || file->length() > kLargestRewritten) return false;
    const auto bytes = bytesFrom(*file, 0);
    if (!bytes) return false;
    // From the newest line back: a game's pending line is among the last.
    const std::uint8_t* const data = bytes->data();
    std::size_t end = bytes->size();
    for (;;) {
        while (end > 0 && isLineEnd(data[end - 1])) --end;
        if (end == 0) return true;
        std::size_t start = end;
        while (start > 0 && !isLineEnd(data[start - 1])) --start;
        const std::string_view line(reinterpret_cast<const char*>(data) + start, end - start);
        const auto logged = GameOfLine(line);
        if (logged && logged->winnable == Winnable::Pending && SameGame(*logged, game)) {
            const std::string judged = *WithVerdict(line, winnable);
            std::vector<std::uint8_t> changed(data, data + start);
            changed.insert(changed.end(), judged.begin(), judged.end());
            changed.insert(changed.end(), data + end, data + bytes->size());
            return platform::saveFileAtomically(path, changed);
        }
        end = start;
    }
}

bool EmptyGameLog(const std::string& path) {
    return platform::saveFileAtomically(path, crLfLines({kGameLogHeader}));
}

}  // namespace game
