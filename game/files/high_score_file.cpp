#include "game/files/high_score_file.h"

#include "platform/input_file.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {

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
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->length()));
    bytes.resize(file->readAt(0, bytes.size(), bytes.data()));
    return HighScoreTable::fromLines(highScoreLines(bytes));
}

bool SaveHighScores(const HighScoreTable& table, const StartupFolder& folder) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : table.lines()) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    const std::string path = folder.existingDataFile(kHighScoreFileName);
    if (platform::saveFileAtomically(path, bytes)) return true;
    platform::showMessage("Cannot create file " + path, "System error");
    return false;
}

}  // namespace game
