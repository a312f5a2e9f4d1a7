#include "game/files/high_score_file.h"

#include "game/files/messages.h"
#include "game/files/text_lines.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

// Thirty lines of names and numbers need a few hundred bytes.
constexpr std::size_t kReadLimit = 64 * 1024;

}  // namespace

HighScoreTable LoadHighScores(const StartupFolder& folder) {
    const auto lines = readTextLines(folder.existingDataFile(kHighScoreFileName), kReadLimit);
    if (!lines) return HighScoreTable::defaults();
    return HighScoreTable::fromLines(*lines);
}

bool SaveHighScores(const HighScoreTable& table, const StartupFolder& folder) {
    const std::string path = folder.existingDataFile(kHighScoreFileName);
    if (platform::saveFileAtomically(path, crLfLines(table.lines()))) return true;
    platform::showMessage(messages::cannotCreateFile(path), messages::kSystemErrorCaption);
    return false;
}

}  // namespace game
