#include "game/files/high_score_file.h"

#include "platform/input_file.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

// Thirty lines of names and numbers need a few hundred bytes. Whatever a damaged or hostile
// file holds past this is never read: it could cost the start any amount of time and memory.
constexpr std::size_t kReadLimit = 64 * 1024;

}  // namespace

std::vector<std::string> highScoreLines(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

HighScoreTable LoadHighScores(const StartupFolder& folder) {
    const auto file = platform::InputFile::open(folder.existingDataFile(kHighScoreFileName));
    if (!file) return HighScoreTable::defaults();
    const bool cut = file->length() > kReadLimit;
    std::vector<std::uint8_t> bytes(cut ? kReadLimit : static_cast<std::size_t>(file->length()));
    bytes.resize(file->readAt(0, bytes.size(), bytes.data()));
    auto lines = highScoreLines(bytes);
    // The line the limit cut through is dropped rather than kept in part.
    if (cut && !lines.empty() && bytes.back() != '\n' && bytes.back() != '\r') lines.pop_back();
    return HighScoreTable::fromLines(std::move(lines));
}

std::vector<std::uint8_t> highScoreFileBytes(const HighScoreTable& table) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : table.lines()) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

bool SaveHighScores(const HighScoreTable& table, const StartupFolder& folder) {
    const std::vector<std::uint8_t> bytes = highScoreFileBytes(table);
    const std::string path = folder.existingDataFile(kHighScoreFileName);
    if (platform::saveFileAtomically(path, bytes)) return true;
    platform::showMessage("Cannot create file " + path, "System error");
    return false;
}

}  // namespace game
